#pragma once

#include "app/guide/SpeedBingoGuideSeam.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class HintPosHelper;
class HightLinghtMask;

namespace engine {
class Object;
}

// The scripted first speed bingo round's hints: a pointer at the cell to daub for each planned
// call, the next-ball button lit for the call that no card holds, a figure with a typed greeting
// at the first call, and the closing box that ends the line and hands the round back.
class SpecialBingoGuidePanel final : public engine::Component, public ISpeedBingoGuide {
public:
    static constexpr double typeDelay = 0.5;
    static constexpr float typeSeconds = 1.3F;
    static constexpr double okDelay = 0.3;
    // The planned call of the number that is on no card.
    static constexpr int nextBallGuideId = 3;

    // The panel now open; none once it is destroyed.
    static inline engine::Ref<SpecialBingoGuidePanel> instance;

    // The round's end action, given when the panel opens.
    engine::Callback<> mackGameOver;
    engine::Ref<engine::Object> _Content;
    engine::Ref<engine::Object> _WoManHint;
    engine::Ref<engine::Object> _NextBallShow;
    engine::Ref<HintPosHelper> hintPosHelper;
    engine::Ref<engine::Object> guideEnd;

    // While the speed bingo line may run, opens the panel over the round on screen and keeps
    // `mackGameOver`. None, with a warning, when the template, one of its parts or the round's
    // first card is missing: nothing is left open then.
    static SpecialBingoGuidePanel* TryOpenGuide(engine::Callback<> mackGameOver);

    // Shows the hint of one planned call, 1 to 5.
    void OpenGuide(int guideId) override;
    void CloseGuieStep() override { CloseAll(); }
    void CloseAll();
    void SetWonManStates(bool setStates);
    void ShowNextBall(bool setStates);
    void ShowWonMan(bool setStates, const engine::Callback<>& back);
    // Ends the line and shows the closing box.
    void OnGuideModeHappenBingo() override { OpenGuideEndUI(); }
    void OpenGuideEndUI();
    // The closing box's "Ok": closes the panel and hands the round back, once.
    void OnClickButton();

protected:
    // The round it leads may be left mid-line (its Home): the panel then closes, and the line
    // stays open unless the closing box had stored it.
    void Update() override;
    void OnDestroy() override;

private:
    // False when a part the panel leads with is missing.
    bool StartShow();
    bool FindObj();
    static void ClosePanel();

    engine::Ref<engine::Component> round;
    std::string womanText;
    std::string endText;
    bool endShown = false;
    bool answered = false;
};
