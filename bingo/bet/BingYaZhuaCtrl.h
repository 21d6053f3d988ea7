#pragma once

#include "app/guide/ITouristGuide.h"
#include "app/screens/GamePalyType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class GamePlayPosManager;

namespace engine {
class Image;
class Text;
} // namespace engine

namespace BingoTime {

// The bingo bet screen: the card count (1, 2, 4 or 6), the bet per card from the level's bet
// levels, the total and the payout rows, the level's growing jackpot, and Start, which pays the
// gems and opens the round. It also measures the world size of one layout unit for the bingo
// screens and runs the level check shortly after it opens. It hosts the bingo lines' first two
// tutorial steps.
class BingYaZhuaCtrl final : public engine::Component, public ITouristGuide {
public:
    static constexpr double setUpDelay = 0.1;

    GamePalyType currentBingoType = GamePalyType::SpecialBingo;

    // The remembered card-count toggle of the family in play, 0 to 3.
    int playerLastCardCountIndex() const;
    void playerLastCardCountIndex(int index) const;

    void OnCardSelect(int cardAmount, int index);
    void OnClickAddPitPerBtn();
    void OnClikcReducePerBtn();
    void OnCickStartGame();
    void OnClickBuyPower();
    void OnClickDajiangTip();
    void OnClickDaJiangTipClose();
    void BackDating();
    static constexpr double guideStartDelay = 0.3;

    void StartGuide(int /*index*/) override {}
    // The tutorial's answers: declined ends the line, step 0 asks for step 1, step 1 starts
    // the round.
    void EndGuide(int index) override;

    // The default bet per card: the remembered step, else the level nearest gems / 40 (the first
    // of equally near ones); 0 without levels.
    static int DefaultBet(const std::vector<int>& levels, int rememberedIndex, int gems);
    // The level table's bet levels without those that are not positive (logged).
    static std::vector<int> UsableBetLevels(const std::vector<int>& levels);
    // The bet level one step up (direction > 0) or down from `perBit`; -1 at either end. A bet
    // that is no level steps up to the first.
    static int StepIndex(const std::vector<int>& levels, int perBit, int direction);
    static std::string FormatNumber(std::int64_t number);
    // Why Start is refused with this level's data; empty when it may start.
    static std::string StartRefusal(bool hasLevelEntry, const std::vector<int>& levels, int perCard);
    int GetPerCardBit() const;
    int GetIndexPerCardBit(int perBit) const;
    // The first index of perBit among the levels; -1 when it is none of them.
    static int IndexOf(const std::vector<int>& levels, int perBit);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitYaZhuUI();
    void InitStartGameData();
    void UpdateUI();
    void ShowTatal();
    void ShowBitper();
    void ShowDajiangNumber();
    void UpdaeBingoModel();
    // Opens the round of the family in play; false when it did not open.
    bool OpenGameManUI();
    void DoCheckUserLeveUp();
    void TryOpenGuide();
    void StepBet(int direction);
    // The total of the cards at the bet per card, held below the largest 32-bit count.
    static void StoreTotal();
    void HideDaJiangTip();
    static void CloseBetScreen();

    engine::Ref<GamePlayPosManager> m_BackKey;
    engine::Ref<engine::Object> m_CardList;
    engine::Ref<engine::Text> m_TotalBetText;
    engine::Ref<engine::Text> m_BitPerCardText;
    engine::Ref<engine::Object> m_BingoModels;
    engine::Ref<engine::Text> m_DaJiangNumber;
    engine::Ref<engine::Object> m_DajiangTip;
    engine::Ref<engine::Image> m_Title;
    std::vector<int> m_PerCardLevel;
    double m_UpdateJackpot = 0;
    bool m_ClickSoundOn = false;
    bool m_Started = false;
};

} // namespace BingoTime
