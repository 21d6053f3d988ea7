#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class DrawList;

// Base of everything drawn on a canvas (images, texts, lines). A graphic that is a raycast
// target can be hit by the pointer; hits are tested on its rectangle in screen space.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies the colour as drawn; selectables set it for their pressed, highlighted and
    // disabled looks so that the authored colour stays untouched.
    Color tint = Color::White();

    static void DescribeFields(FieldList<Graphic>& fields) {
        fields.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    // Adds this graphic's triangles to the frame's draw list, in screen space.
    virtual void Draw(DrawList& list) const = 0;
    // Whether a screen point (origin bottom left, y up) falls on this graphic: never for a graphic
    // that is no raycast target, nor outside the rectangle masks above it.
    virtual bool HitTest(Vector2 screenPoint) const;
    // The colour as drawn: own colour times the tint and the alpha of the enclosing canvas groups.
    Color DrawColor() const;
    // What multiplies the colours of the mesh when drawn: the tint and the canvas groups' alpha.
    Color DrawTint() const;
};

// Whether a screen point falls inside an object's rectangle, whatever its rotation and scale.
bool RectContainsScreenPoint(const Object& object, Vector2 screenPoint);

} // namespace engine
