#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Object;
} // namespace engine
class RuleItem;

// The paytable panel: the rows of the paytable in play as coloured bars in two columns, each
// with its pay for the coins bet and its hits in the last draw.
class MultiRulesInfoUI final : public engine::Component {
public:
    static inline engine::Ref<MultiRulesInfoUI> instance;
    static inline const std::vector<std::string> leftColor{"#c80c0c", "#d84207", "#db6e0d", "#d49b00",
                                                           "#e8ca02", "#5bca02", "#01b742", "#009C5C"};
    static inline const std::vector<std::string> rightColor{"#00d2a3", "#00cbe4", "#2096e9", "#a53af9",
                                                            "#e31fc5", "#e92075", "#C811E9", "#7633FF"};

    engine::Ref<engine::GridLayoutGroup> leftGrid;
    engine::Ref<engine::GridLayoutGroup> rightGrid;
    engine::Ref<RuleItem> ruleItem_Prefab;
    std::shared_ptr<const engine::Template> ruleItemTemplate;
    std::vector<engine::Ref<RuleItem>> ruleItems;

    static void DescribeFields(engine::FieldList<MultiRulesInfoUI>& fields);

    void InitRulesInfo(const std::vector<std::string>& tipRuleConfig);
    void RefreBetShow(const std::vector<int>& hightToLowBetList);
    // An empty list shows 0 on every bar.
    void RefreGetCount(const std::vector<int>& hightToLowGetCount);
    void CreateRuleItem(engine::Object* parent, int needNum, const std::vector<std::string>& colorString);
    // `need` colours of an eight-colour palette, dropping from the middle outwards; 1 to 8.
    static std::vector<engine::Color> SelectIdleColor(int need, const std::vector<std::string>& ildeColor);
    static bool ChangeColor(const std::string& color, engine::Color& outColor);

protected:
    void Awake() override;
    void OnDestroy() override;
};
