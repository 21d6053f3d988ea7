#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>

namespace engine {
class Text;
}

// One bar of the paytable panel: a hand category, its pay for the coins bet and its hits.
class RuleItem final : public engine::Component {
public:
    engine::Ref<engine::Text> getCount_Text;
    engine::Ref<engine::Text> ruleDes_Text;
    engine::Ref<engine::Text> getMultiBet_Text;

    static void DescribeFields(engine::FieldList<RuleItem>& fields);

    void RefreRuleDes(const std::string& ruleDes);
    void RefreMultiBet(int toshowBet);
    void RefreCountBet(int getCount);
    void ShowRuleInfo(const std::string& ruleDes, int multiBet, int getCount);
    // The three texts share the smallest font size as their best-fit limit; the bar takes the colour.
    void CheckSizeAndSetColor(engine::Color nesBGColor);
    void SetRuleItemHeight(float newValue, engine::Color colorBG);
};
