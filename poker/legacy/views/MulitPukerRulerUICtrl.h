/*
 * Declares a grid popup that callers open through the static ShowUI without holding a pointer to
 * it. Template paths are exposed by name through DescribeFields, and column taps pass through five
 * small handlers into OnSelectTimes, the one place here where a tap becomes a bet.
 */
#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

// The paytable grid popup of the multi-hand and multi-strike screens: row names and five coin
// columns; a column tap sets the coins bet and tells the bar.
class MulitPukerRulerUICtrl final : public engine::Component {
public:
    static inline engine::Ref<MulitPukerRulerUICtrl> instance;
    static constexpr float ScaleSeconds = 0.3F;
    static constexpr double MarkDelay = 0.2;

    std::string columnTemplate;
    std::string payTemplate;
    std::string nameTemplate;
    // Raised without a value: a listener reads the new coin count from
    // VideoPukerDataMannager::nowBreauceTimes.
    engine::Event<> onChangeBet;

    static void DescribeFields(engine::FieldList<MulitPukerRulerUICtrl>& fields);

    static void ShowUI();
    void OnCloseUI();
    void OnSelectTimes(int index);
    void ShowPurpleBack(int index);
    // Counts the columns Build really made, from 0 before it runs up to 5, and so bounds the index
    // in ShowPurpleBack.
    int ColumnCount() const { return static_cast<int>(_reardGridLines.size()); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
    void MarkCoins();
    void Hide();
    void Build();
    void Resize(engine::Object& cell, size_t rows) const;
    void OnColumn0() { OnSelectTimes(0); }
    void OnColumn1() { OnSelectTimes(1); }
    void OnColumn2() { OnSelectTimes(2); }
    void OnColumn3() { OnSelectTimes(3); }
    void OnColumn4() { OnSelectTimes(4); }

    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _betBack;
    engine::Ref<engine::Object> _hightLine;
    engine::Ref<engine::Object> _headTitles;
    engine::Ref<engine::Object> _rewardGird;
    // Kept in coin order, entry 0 being the one-coin column.
    std::vector<engine::Ref<engine::Object>> _reardGridLines;
};
