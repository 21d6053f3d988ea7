/*
 * Lays the paytable out as two columns of coloured bars and keeps their pays and hit counts up to
 * date. InitRulesInfo splits the rows, sizes the cells and has CreateRuleItem add the left bars to
 * ruleItems before the right ones. That shared order is what RefreBetShow and RefreGetCount rely
 * on: entry i of their lists belongs to bar i, so they need the bars built first and lists in the
 * same order as the paytable.
 */
#include "poker/table/MultiRulesInfoUI.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "poker/table/RuleItem.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace {

constexpr std::size_t PaletteSize = 8;
constexpr float BarWidth = 300;

} // namespace

void MultiRulesInfoUI::DescribeFields(engine::FieldList<MultiRulesInfoUI>& fields) {
    fields.Field("leftGrid", &MultiRulesInfoUI::leftGrid)
        .Field("rightGrid", &MultiRulesInfoUI::rightGrid)
        .Field("ruleItem_Prefab", &MultiRulesInfoUI::ruleItem_Prefab)
        .Field("ruleItemTemplate", &MultiRulesInfoUI::ruleItemTemplate);
}

void MultiRulesInfoUI::Awake() {
    instance = engine::Ref<MultiRulesInfoUI>(this);
    for (const auto* grid : {leftGrid.Get(), rightGrid.Get()}) {
        if (auto* image = grid != nullptr ? grid->Owner().GetComponent<engine::Image>() : nullptr) {
            image->SetEnabled(false);
        }
    }
}

void MultiRulesInfoUI::OnDestroy() {
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

void MultiRulesInfoUI::InitRulesInfo(const std::vector<std::string>& tipRuleConfig) {
    ruleItems.clear();
    if (!leftGrid || !rightGrid) {
        spdlog::error("The paytable panel has no grids; the paytable is not shown");
        return;
    }
    const int n = static_cast<int>(tipRuleConfig.size());
    // The left column takes the extra row of an odd count: 9 rows give 5 on the left and 4 on the
    // right.
    const int left = n / 2 + n % 2;
    const int right = n / 2;
    // An empty paytable would otherwise divide by zero below.
    if (left > 0) {
        const float height =
            (leftGrid->Owner().RectSize().y - leftGrid->spacing.y * static_cast<float>(n - 1)) /
            static_cast<float>(left);
        // Both grids share the size worked out from the left column, which is never the shorter
        // one, so bars on the two sides have equal height.
        leftGrid->cellSize = rightGrid->cellSize = {BarWidth, height};
    }
    if (ruleItem_Prefab) {
        ruleItem_Prefab->Owner().SetActive(false);
    }
    // Left before right: the first rows of the configuration must land in the left column.
    CreateRuleItem(&leftGrid->Owner(), left, leftColor);
    CreateRuleItem(&rightGrid->Owner(), right, rightColor);
    for (std::size_t i = 0; i < tipRuleConfig.size() && i < ruleItems.size(); ++i) {
        if (RuleItem* item = ruleItems[i].Get()) {
            item->RefreRuleDes(tipRuleConfig[i]);
            item->Owner().SetActive(true);
        }
    }
}

void MultiRulesInfoUI::CreateRuleItem(engine::Object* parent, int needNum,
                                      const std::vector<std::string>& colorString) {
    if (needNum <= 0 || parent == nullptr || !ruleItemTemplate) {
        return;
    }
    const std::vector<engine::Color> colors = SelectIdleColor(needNum, colorString);
    for (int i = 0; i < needNum; ++i) {
        engine::Object* copy = engine::Engine::Current().Instantiate(*ruleItemTemplate, parent);
        auto* item = copy != nullptr ? copy->GetComponent<RuleItem>() : nullptr;
        if (item == nullptr) {
            continue;
        }
        // A copy stays hidden until InitRulesInfo has given it its text.
        copy->SetActive(false);
        // The remainder repeats the palette for long columns: with 10 bars and 8 colours, the last
        // two bars take colours 0 and 1 again.
        item->CheckSizeAndSetColor(colors[static_cast<std::size_t>(i) % colors.size()]);
        ruleItems.emplace_back(item);
    }
}

// Colours are dropped from the middle of the palette outwards (positions 4, 5, 2, 7, 0), so
// short columns keep contrasting neighbours. More bars than colours repeat the palette.
std::vector<engine::Color> MultiRulesInfoUI::SelectIdleColor(int need,
                                                             const std::vector<std::string>& ildeColor) {
    std::vector<std::string> palette = ildeColor;
    if (palette.size() != PaletteSize) {
        spdlog::error("A paytable palette holds {} colours, not {}", palette.size(), PaletteSize);
    }
    // The positions dropped below assume exactly eight entries, so a short palette is filled up
    // with grey and a long one is cut.
    palette.resize(PaletteSize, "#808080");
    // A column of eight or more drops nothing, since the difference is held at 0 or above.
    const int drop = std::clamp(static_cast<int>(PaletteSize) - need, 0, static_cast<int>(PaletteSize) - 1);
    for (int i = 0; i < drop; ++i) {
        // Even steps go down from 4 and odd steps go up. A need of 5 drops three entries, at 4, 5
        // and 2, leaving 0, 1, 3, 6 and 7. For a need of 1 or 2 the extra steps give 9 and then
        // -2, which the range check skips, so three colours remain and the caller uses the first
        // ones.
        const int position = i % 2 == 0 ? 4 - i : 4 + i;
        if (position >= 0 && position < static_cast<int>(PaletteSize)) {
            // Emptied rather than erased, so that the later positions still refer to the original
            // palette; the empty entries go in one pass afterwards.
            palette[static_cast<std::size_t>(position)].clear();
        }
    }
    std::erase_if(palette, [](const std::string& color) { return color.empty(); });
    std::vector<engine::Color> colors;
    for (const std::string& text : palette) {
        engine::Color color = engine::Color::White();
        // Text that does not parse leaves the colour untouched, so the bar falls back to white.
        ChangeColor(text, color);
        colors.push_back(color);
    }
    return colors;
}

bool MultiRulesInfoUI::ChangeColor(const std::string& color, engine::Color& outColor) {
    const auto parsed = engine::Color::FromHtml(color);
    if (parsed) {
        outColor = *parsed;
        // Bars are always opaque, whatever alpha the text carried.
        outColor.a = 1;
    }
    return parsed.has_value();
}

void MultiRulesInfoUI::RefreBetShow(const std::vector<int>& hightToLowBetList) {
    for (std::size_t i = 0; i < hightToLowBetList.size() && i < ruleItems.size(); ++i) {
        if (RuleItem* item = ruleItems[i].Get()) {
            item->RefreMultiBet(hightToLowBetList[i]);
        }
    }
}

void MultiRulesInfoUI::RefreGetCount(const std::vector<int>& hightToLowGetCount) {
    const bool clear = hightToLowGetCount.empty();
    // A list shorter than the bars updates only the first ones and the rest keep their old counts;
    // only an empty list reaches every bar.
    for (std::size_t i = 0; i < ruleItems.size() && (clear || i < hightToLowGetCount.size()); ++i) {
        if (RuleItem* item = ruleItems[i].Get()) {
            item->RefreCountBet(clear ? 0 : hightToLowGetCount[i]);
        }
    }
}
