/*
 * Builds objects from JSON templates and checks that the values written there arrive in the
 * components' members. RegisterAppComponents runs first, since a template names its components by
 * type text; the template is then parsed, instantiated and asked for each component. Both tests
 * register, so the call has to bear repeating when they share a process. A component is asserted
 * present before its fields are read, so a failed lookup ends the test instead of dereferencing
 * null.
 */
#include "app/RegisterAppComponents.h"
#include "app/effects/ChangeChildColor.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/UIAnimation.h"
#include "app/motion/FlockItem.h"
#include "app/motion/RotationBack.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/FixCountScorll.h"
#include "app/widgets/FixPointSroll.h"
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
    // Enums are written as numbers in a template: 1 here becomes Zoom_Small, and 0 below becomes
    // PingPong. Renumbering the enumerators would change what existing templates mean.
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
    // The colour text holds two hex digits per channel, red first: FF is 255, and 255 / 255 gives
    // 1.
    EXPECT_FLOAT_EQ(fade->m_EndColor.r, 1);
    ASSERT_NE(bar->GetComponent<UIAnimation>(), nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<UIAnimation>()->m_TimeInterval, 0.2f);
}

TEST(RegisterAppComponents, TemplatesCarryTheWidgetsAndDecorationsWithTheirFields) {
    RegisterAppComponents();
    TestEngine engine;
    const auto source = engine::Template::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Sheet", "rect": {"size": [200, 300]},
        "components": [
            {"type": "FixCountScorll", "aspect": 0, "activeSize": [400, 100], "childSize": [80, 100], "canMove": false},
            {"type": "FixPointSroll", "decelerationRate": 0.25,
             "scaleCurve": [{"time": 0, "value": 0.5}, {"time": 1, "value": 1}]},
            {"type": "FlockItem", "itemType": 0, "reactionTime": 1.5},
            {"type": "RotationBack", "rotatSpeed": [0, 0, -90]}
        ]
    })"),
                                                   "Prefabs/Test/Sheet");
    engine::Object* sheet = engine->Instantiate(*source);
    ASSERT_NE(sheet, nullptr);
    const auto* list = sheet->GetComponent<FixCountScorll>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aspect, FixCountScorll::FixCountScorllAspect::horizontal);
    // A two-number array fills a Vector2 in x, y order.
    EXPECT_EQ(list->childSize, (engine::Vector2{80, 100}));
    EXPECT_FALSE(list->canMove);
    const auto* drag = sheet->GetComponent<FixPointSroll>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FLOAT_EQ(drag->decelerationRate, 0.25f);
    // Halfway between the keys (0, 0.5) and (1, 1) the curve gives 0.5 + 0.5 * 0.5 = 0.75, so both
    // keys have to arrive with their times and values.
    EXPECT_FLOAT_EQ(drag->scaleCurve.Evaluate(0.5f), 0.75f);
    const auto* fish = sheet->GetComponent<FlockItem>();
    ASSERT_NE(fish, nullptr);
    // The template key itemType fills the member called type; the two names differ.
    EXPECT_EQ(fish->type, FlockItem::FlockItemType::Head);
    EXPECT_FLOAT_EQ(fish->reactionTime, 1.5f);
    ASSERT_NE(sheet->GetComponent<RotationBack>(), nullptr);
    // The third number of the array lands in z.
    EXPECT_FLOAT_EQ(sheet->GetComponent<RotationBack>()->rotatSpeed.z, -90);
}

} // namespace
