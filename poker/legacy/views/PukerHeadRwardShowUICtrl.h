#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
} // namespace engine

// The top of the older poker screens: the paytable as five coin columns with the row names, the
// marker on the coins bet, the winning row's highlight, the tip line, the round's win, the balance,
// the variant's title and the way back to the lobby. A column tap sets the coins between rounds.
class PukerHeadRwardShowUICtrl final : public engine::Component {
public:
    static inline engine::Ref<PukerHeadRwardShowUICtrl> instance;
    static inline std::vector<std::string> tipStrings{"Jacks or better", "Two pairs",      "3 of kind",
                                                      "Straight",        "Flush",          "Full house",
                                                      "4 of a kind",     "Straight flush", "Royal Flush"};

    // The templates the grid and the names are copied from; the first child of each holder stands
    // for its copies in the layout, hidden.
    std::string columnTemplate;
    std::string payTemplate;
    std::string nameTemplate;

    static void DescribeFields(engine::FieldList<PukerHeadRwardShowUICtrl>& fields);

    void InitUI();
    void CreateRewardGrid();
    void CreateHeadTitle();
    void OnSelectTimes(int index);
    void ShowPurpleBack(int index);
    void HiddenPurpleBack();
    void ShowHightLightLine(int index);
    void HiddenHightLightLine();
    void ShowRewardTip(int index);
    void ShowTip(std::string_view text);
    void HiddenRewardTip();
    void ShowWinText(std::int64_t count);
    void ShowGamePointText(std::int64_t count);
    static int GetNameFontSize(std::string_view text);
    // Shrinks a copied cell for long paytables.
    void GetRewardTextPrefab(engine::Object& cell) const;
    void OnPlayerDataUpdate();
    void OnPukerSartPin(int times);
    void OnPukerEndSpin(int times);
    void OnClickBackButton();
    void CloseGame();
    int ColumnCount() const { return static_cast<int>(_reardGridLines.size()); }
    bool CanChangeGameTimes() const { return _canChangeGameTimes; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPurpleBackLater();
    void OnColumn0() { OnSelectTimes(0); }
    void OnColumn1() { OnSelectTimes(1); }
    void OnColumn2() { OnSelectTimes(2); }
    void OnColumn3() { OnSelectTimes(3); }
    void OnColumn4() { OnSelectTimes(4); }

    engine::Ref<engine::Object> _betBack;
    engine::Ref<engine::Object> _hightLine;
    engine::Ref<engine::Object> _headTitles;
    engine::Ref<engine::Object> _rewardGird;
    engine::Ref<engine::Text> _winText;
    engine::Ref<engine::Text> _gamePointText;
    engine::Ref<engine::Object> _rewardTips;
    engine::Ref<engine::Image> _gameTypeSprite;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _gameTypeName;
    std::vector<engine::Ref<engine::Object>> _reardGridLines;
    bool _canChangeGameTimes = true;
};
