#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine
class AnimButton;

// An earlier paytable and win display of the video poker table: five coin columns under the row
// names, the marker on the coins bet, the winning row's highlight, the win and the tip, the title
// and the way back to the lobby. Its host fills it; a column tap sets the coins between rounds.
class PokerRewardDisplyUI final : public engine::Component {
public:
    static inline engine::Ref<PokerRewardDisplyUI> instance;
    // Row name -> its place in the name list.
    static inline std::map<std::string, int, std::less<>> dic_TipLineId;
    static constexpr int Columns = 5;

    int modeTypeLength = 0;
    // The templates the names, columns and cells are copied from; the first child of "Heads", of
    // "Gird" and of each column stands for the copies in the layout, hidden.
    std::string nameTemplate;
    std::string columnTemplate;
    std::string cellTemplate;

    static void DescribeFields(engine::FieldList<PokerRewardDisplyUI>& fields);

    void InitShowLevelName(const std::string& levelName);
    void InitShowStringInfo(const std::vector<std::string>& tipStringsConfig);
    // toShow[i] is column i's cells from the top row down.
    void InitCreateRewardGrid(const std::vector<std::vector<std::string>>& toShow);
    void InitShowPurpleBackground(int startIndex);
    // coins 1 to 5
    void ShowPurpleBackGround(int index);
    void ShowWinInfo(bool open, std::string_view typeName, std::int64_t amount);
    void ShowHightLightLine(std::string_view key);
    void ShowBeenRewardHint(std::string_view typeName);
    void ShowGamePointText(std::int64_t count);
    void HiddenHightLightLine();
    void HiddenPurpleBack();
    void HiddenRewardTip(bool states);
    void OnSelectMulilBet(int index);
    bool CanChangeGameTimes() const { return _canChangeGameTimes; }
    int ColumnCount() const { return static_cast<int>(_reardGridLines.size()); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SizeCellTemplate(engine::Object& cell) const;
    void FitTitle();
    void ShowPurpleBackLater();
    void OnPokerStartSpin(int n);
    void OnPokerEndSpin(int n);
    void OnPlayerDataUpdate() {}
    void OnClickBackButton();
    void CloseTable();

    engine::Ref<engine::Object> _betBack;
    engine::Ref<engine::Object> _hightLine;
    engine::Ref<engine::Object> _headTitles;
    engine::Ref<engine::Object> _rewardGird;
    engine::Ref<engine::Text> gameModeName;
    engine::Ref<engine::Text> _CreditText;
    engine::Ref<engine::Object> _rewardTips;
    engine::Ref<engine::Text> _RewardTipsText;
    engine::Ref<engine::Object> _RewardTypeHead;
    engine::Ref<engine::Text> _BeenRewardHint;
    engine::Ref<AnimButton> _backButton;
    std::vector<engine::Ref<engine::Object>> _reardGridLines;
    bool _canChangeGameTimes = true;
    int _purpleStart = 1;
};
