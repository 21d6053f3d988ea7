/*
 * Fills one paytable bar with its three texts, then evens out their size and colours the
 * background. A text that is not linked is skipped, so a bar with fewer texts still works.
 */
#include "poker/table/RuleItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

void RuleItem::DescribeFields(engine::FieldList<RuleItem>& fields) {
    fields.Field("getCount_Text", &RuleItem::getCount_Text)
        .Field("ruleDes_Text", &RuleItem::ruleDes_Text)
        .Field("getMultiBet_Text", &RuleItem::getMultiBet_Text);
}

void RuleItem::RefreRuleDes(const std::string& ruleDes) {
    if (ruleDes_Text) {
        ruleDes_Text->text = ruleDes;
    }
}

void RuleItem::RefreMultiBet(int toshowBet) {
    if (getMultiBet_Text) {
        getMultiBet_Text->text = std::to_string(toshowBet);
    }
}

void RuleItem::RefreCountBet(int getCount) {
    if (getCount_Text) {
        getCount_Text->text = std::to_string(getCount);
    }
}

void RuleItem::ShowRuleInfo(const std::string& ruleDes, int multiBet, int getCount) {
    RefreRuleDes(ruleDes);
    RefreMultiBet(multiBet);
    RefreCountBet(getCount);
}

void RuleItem::CheckSizeAndSetColor(engine::Color nesBGColor) {
    const std::array<engine::Text*, 3> texts{getCount_Text.Get(), ruleDes_Text.Get(), getMultiBet_Text.Get()};
    // Zero means that no text has been measured yet, so the first one found is taken whatever its
    // size.
    int smallest = 0;
    for (const engine::Text* text : texts) {
        if (text != nullptr && (smallest == 0 || text->fontSize < smallest)) {
            smallest = text->fontSize;
        }
    }
    for (engine::Text* text : texts) {
        if (text != nullptr) {
            // Only the best-fit limit changes, not fontSize, so a repeated call measures the same
            // sizes. Font sizes of 30, 24 and 28 give all three a limit of 24.
            text->resizeTextMaxSize = smallest;
        }
    }
    if (auto* background = Owner().GetComponent<engine::Image>()) {
        background->color = nesBGColor;
    }
}

void RuleItem::SetRuleItemHeight(float newValue, engine::Color colorBG) {
    // The width is fixed at 300; callers choose only the height.
    Owner().EnsureRect().sizeDelta = {300, newValue};
    CheckSizeAndSetColor(colorBG);
}
