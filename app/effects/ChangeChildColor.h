#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {
class Image;
class Selectable;
class Text;
} // namespace engine

// Tints the images and texts below a selectable with its normal or disabled colour whenever
// its own interactable flag changes. The state seen first is not applied.
class ChangeChildColor final : public engine::Component {
public:
    // Collect inactive children too.
    bool isCantainNoAcitiveChild = false;

    static void DescribeFields(engine::FieldList<ChangeChildColor>& fields);

    void UpdateColor();
    void UpdateImage();
    void UpdateText();

protected:
    void Start() override;
    void Update() override;

private:
    template <class G> void Tint(const std::vector<engine::Ref<G>>& graphics) const;

    engine::Color nowColor = engine::Color::White();
    engine::Ref<engine::Selectable> thisSelectable;
    bool nowIsInteractive = false;
    std::vector<engine::Ref<engine::Image>> childImages;
    std::vector<engine::Ref<engine::Text>> childText;
};
