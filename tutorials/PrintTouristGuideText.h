#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>

namespace engine {
class Text;
}

// Types out the authored text of its own text element when it is first shown: cleared at once,
// typed after `waitTime` over `useTime` seconds with the typing sound of the video poker folder.
class PrintTouristGuideText final : public engine::Component {
public:
    float useTime = 1.4F;
    float waitTime = 0.3F;
    // Not used: the typing sound is always "type".
    std::string soundType;
    engine::Ref<engine::Text> _tipText;
    std::string tempString;

    static void DescribeFields(engine::FieldList<PrintTouristGuideText>& fields);

protected:
    // First shown: cleared at once, so no frame shows the whole text before it is typed.
    void Awake() override;
};
