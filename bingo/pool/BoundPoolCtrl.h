#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Text;
}

// A stand-alone bonus-pool panel: five diamond slots, the pool's coins and the countdown of a
// one-hour window, over the per-level values of BingoDataConfig. No screen of the game carries it.
class BoundPoolCtrl final : public engine::Component {
public:
    static constexpr int slotCount = 5;
    static constexpr double windowSeconds = 3600;

    static inline engine::Ref<BoundPoolCtrl> instance;

    // The last slot of the diamond list; none without slots.
    engine::Object* nowDiamonUiPos() const;

    void AddDiamonCount(int count, bool isShow);
    void ShowNowDiamon();
    void InitToolsUI();
    void ResetBunsDiamonData();

    bool IsShowBunsTime() const { return m_IsShowBunsTime; }
    // The countdown as hours, minutes and seconds, each of two digits.
    static std::string SpanText(double seconds);
    // Seconds left of a window opened at `opened`, held within the window.
    static double SecondsLeft(std::int64_t opened, std::int64_t now);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowPoolCoins();
    void SetCover(int slot, bool covered);
    // Runs the countdown from the stored window time, when one is stored and readable.
    void StartCountdown();
    void RefreshCountdown();

    engine::Ref<engine::Object> m_BunsDiamonList;
    engine::Ref<engine::Text> m_BunsTimeText;
    engine::Ref<engine::Text> m_BunsCoinText;
    std::optional<std::int64_t> m_FirstGetDiaminTime;
    bool m_IsShowBunsTime = false;
    double m_CurrentBounUpTextTime = 0;
};
