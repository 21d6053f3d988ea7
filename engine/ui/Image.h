#pragma once

#include "engine/render/FloatRect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ISpriteSource.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain colour) drawn over the object's rectangle: stretched
// (simple), nine-sliced by the sprite's border, or partly filled. Derived images replace the
// mesh by overriding OnPopulateMesh; the mesh is rebuilt only when something it uses changes
// or SetVerticesDirty is called.
class Image : public Graphic, public ISpriteSource {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple; // "imageType" in templates, where "type" names the component
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    static void DescribeFields(FieldList<Image>& fields);

    void Draw(DrawList& list) const override;
    std::string SpriteName() const override { return sprite ? sprite->name : std::string(); }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void SetVerticesDirty() { verticesDirty = true; }
    // The mesh as drawn, in local space with the pivot at the origin.
    const Mesh& CurrentMesh() const;
    // The rectangle a simple image covers, in local space; with `shouldPreserveAspect` shrunk
    // to the sprite's aspect ratio, the spare space split as the pivot splits the rectangle.
    FloatRect GetDrawingDimensions(bool shouldPreserveAspect) const;
    // The sprite's texture coordinates (the whole texture), or all zero without a sprite.
    FloatRect OuterUv() const;

protected:
    virtual void OnPopulateMesh(Mesh& mesh) const;

private:
    struct MeshKey {
        FloatRect rect;
        const Sprite* sprite;
        ImageType type;
        bool preserveAspect;
        FillMethod fillMethod;
        float fillAmount;
        int fillOrigin;
        bool fillClockwise;
        Color color;
        constexpr bool operator==(const MeshKey&) const = default;
    };
    MeshKey CurrentKey() const;
    void PopulateSimple(Mesh& mesh, const FloatRect& area) const;
    void PopulateSliced(Mesh& mesh) const;
    void PopulateFilled(Mesh& mesh) const;
    void PopulateLinearFill(Mesh& mesh, const FloatRect& area, bool vertical) const;
    void PopulateRadialFill(Mesh& mesh, const FloatRect& area) const;

    mutable Mesh mesh;
    mutable std::optional<MeshKey> builtFor;
    mutable bool verticesDirty = true;
};

} // namespace engine
