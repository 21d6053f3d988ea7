#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

class GamePlayPosManager;

namespace engine {
class Random;
class Text;
} // namespace engine

namespace BingoTime {

// The screen after a bingo round: the only place a round's winnings reach the player. It credits
// everything when it is made (the jackpot after a blackout, the pool of a fifth diamond, the gems
// of the bingos, credits, experience and every box, drawn at once), then shows them counting up
// and flying to the top bar, opens the boxes, runs the level check and offers Continue or Lobby.
class BingoTimeSumaryCtrl final : public engine::Component {
public:
    // The live summary; every reader tests it.
    static inline engine::Ref<BingoTimeSumaryCtrl> instance;
    // Continue presses in this run; every second one may show an interstitial.
    static inline int contineuTimer = 0;

    static constexpr int boxCreditMin = 300;
    static constexpr int boxCreditEnd = 800;
    static constexpr double boxSeconds = 4;

    float m_StartAddLerpTime = 1.0f;
    float m_FlyDelayTime = 0.2f;
    float m_FlyTime = 0.5f;
    int m_FlyMaxCount = 5;
    float m_StartFlyDelay = 1.0f;

    // What the round won, as credited.
    struct Winnings {
        std::int64_t credits = 0;
        // The part of the credits that is the bonus pool a fifth diamond won.
        std::int64_t pool = 0;
        int gems = 0;
        int experience = 0;
        std::vector<int> boxes;
        int bingos = 0;
    };
    const Winnings& winnings() const { return m_Winnings; }
    bool ButtonsShown() const;

    static std::string Format(double number);
    // The credits found in each of `count` boxes, 300 to 799 each.
    static std::vector<int> DrawBoxCredits(int count, engine::Random& random);
    void OnClickContiuneBtn();
    void OnClickLobbyBtn();
    void BackDating();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreditRound();
    void InitUI();
    void StartFlyAnimation();
    void StartAddLerpNumber();
    void FlyCoin();
    void FlyZhuanShi();
    void FlyXp();
    void OpenBox();
    void PlayOpenBoxAmimtaion(int index);
    void RestoreBox();
    void CheckLevel();
    void ShowContiuneButton(bool levelUp);
    void ShowCotiuneFlayObj(engine::Object* source, engine::Vector2 start, engine::Object* end, float time,
                            float delay, int count, void (BingoTimeSumaryCtrl::*arrived)(int));
    void OnXpArrived(int k);
    void OnNothingArrived(int /*k*/) {}
    void CountDown(const engine::Ref<engine::Text>& text, double from, float time);
    static void CloseSummary();
    static void OpenBetScreen();
    int FlyCount(std::int64_t amount) const;
    float FlyDuration(std::int64_t amount) const;

    engine::Ref<GamePlayPosManager> m_BackKey;
    Winnings m_Winnings;
    std::int64_t m_ShownCoins = 0;
    double m_ShownGems = 0;
    bool m_IsDirctOpenBox = false;
    float m_FlyObjMaxUseTime = 0;
    bool m_ButtonsShown = false;
    engine::Ref<engine::Text> m_BingoCount;
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::Text> m_ZhuanShiText;
    engine::Ref<engine::Text> m_XpText;
    engine::Ref<engine::Text> m_BoxText;
    engine::Ref<engine::Object> m_CoinSprite;
    engine::Ref<engine::Object> m_ZhuanShiSprite;
    engine::Ref<engine::Object> m_XpSprite;
    engine::Ref<engine::Object> m_BoxSprite;
    engine::Ref<engine::Object> m_BoxOpenobj;
    engine::Ref<engine::Text> m_BoxOpenAddCountText;
    engine::Ref<engine::Object> m_ContinueBtn;
    engine::Ref<engine::Object> m_LobbyBtn;
    engine::Vector2 m_AddCountStart{};
};

} // namespace BingoTime
