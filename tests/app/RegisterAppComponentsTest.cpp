#include "app/RegisterAppComponents.h"
#include "app/effects/ChangeChildColor.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/UIAnimation.h"
#include "app/widgets/AnimButton.h"
#include "engine/resources/Template.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using engine::testing::TestEngine;

namespace {

TEST(RegisterAppComponents, TemplatesCarryTheEffectsWithTheirFields) {
    RegisterAppComponents();
    TestEngine engine;
    const auto source = engine::Template::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Bar",
        "components": [
            {"type": "AnimButton", "aaimBtnType": 1, "banClickAima": true, "scaleBig": 1.2, "scaleSmall": 0.8},
            {"type": "ChangeChildColor", "isCantainNoAcitiveChild": true},
            {"type": "ColorAnimation", "m_EndColor": "#FF000080", "m_Time": 0.5, "m_LoopType": 0,
             "m_isOnlycanvaGroup": false},
            {"type": "UIAnimation", "m_TimeInterval": 0.2}
        ]
    })"),
                                                   "Prefabs/Test/Bar");
    engine::Object* bar = engine->Instantiate(*source);
    ASSERT_NE(bar, nullptr);
    const auto* button = bar->GetComponent<AnimButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->aaimBtnType, AnimButton::AaimBtnType::Zoom_Small);
    EXPECT_TRUE(button->banClickAima);
    EXPECT_FLOAT_EQ(button->scaleBig, 1.2f);
    EXPECT_FLOAT_EQ(button->scaleSmall, 0.8f);
    ASSERT_NE(bar->GetComponent<ChangeChildColor>(), nullptr);
    EXPECT_TRUE(bar->GetComponent<ChangeChildColor>()->isCantainNoAcitiveChild);
    const auto* fade = bar->GetComponent<ColorAnimation>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->m_LoopType, ColorAnimation::LoopType::PingPong);
    EXPECT_FLOAT_EQ(fade->m_Time, 0.5f);
    EXPECT_FLOAT_EQ(fade->m_EndColor.r, 1);
    ASSERT_NE(bar->GetComponent<UIAnimation>(), nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<UIAnimation>()->m_TimeInterval, 0.2f);
}

} // namespace
