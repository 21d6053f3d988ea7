#pragma once

#include "app/data/TimeHelper.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <optional>

// The lobby page's root: records the install time once, starts the video poker music, puts the
// top bar into lobby mode, opens the quit dialog on the back key and runs the lobby's start
// actions once per entry: after the loading screen on the first entry of a run, at once on
// later ones, and in both cases only once every component of the page has started.
class VideoPokerDating final : public engine::Component {
public:
    // The rate prompt asks after this many video poker deals and hours since the install.
    static constexpr int rateMinDeals = 200;
    static constexpr double rateMinHours = 24.0;

    // The lobby root most recently created; empty once it is destroyed.
    static inline engine::Ref<VideoPokerDating> instance;
    // True until the first lobby root of the run is shown: until then the loading screen
    // decides when the start actions run.
    static inline bool isShowLoadUI = true;
    static constexpr bool isCutAdsStartShow = true;

    // Fired by the start actions once the advert consent is answered (at once when none is
    // asked); the catalogue adds its tutorial start here.
    engine::Event<> onFishLoading;

    void CheckShowLoading();
    // Start-up's hand-off once the loading bar is full.
    void LoadingFinish();
    void DoStartThing();
    void CheckAndOpenGameRate();
    // No rate answer yet, enough deals and enough hours since the install.
    static bool ShouldOpenGameRate();

    void AddNotificOnlyFunc(bool fromClickBonus);
    void SetLinesNotific(int currTime);
    // The local moment of the last credit-bonus collect.
    static std::optional<TimeHelper::Moment> GetLastTime();
    void OpenQuit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine AwaitPageStarted();
    void StartTutorials();

    bool pageStarted = false;
    bool startThingDue = false;
    bool startThingDone = false;
};
