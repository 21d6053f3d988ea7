#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Ref.h"
#include "engine/host/SingleObject.h"
#include "platform/StandInMode.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The desktop's ad network and its consent platform. Consent is asked once per install on a
// form of its own, and only once the game allows it (after its terms); the answer is kept
// through the game's store. Adverts load after a few frames, or report "No fill"; a shown
// advert is a full-screen panel of generated art: an interstitial offers its close button once
// its length has passed, a rewarded one rewards at its end and may be closed earlier without
// the reward. Every answer comes on a later frame. In scripted mode no panel opens: a test
// answers the consent and closes adverts, and every call is recorded.
class HouseAdNetwork final : public engine::SingleObject<HouseAdNetwork> {
public:
    enum class Kind { Interstitial = 0, Rewarded = 1 };
    enum class Consent { Unknown = 0, Granted = 1, Refused = 2 };
    struct Error {
        int code = 0;
        std::string message;
    };
    using Done = engine::Callback<std::optional<Error>>;
    using Loaded = engine::Callback<bool, std::string>;
    struct ShowEvents {
        engine::Callback<> opened;
        engine::Callback<std::string> failedToOpen;
        engine::Callback<> rewarded;
        engine::Callback<> closed;
    };

    static constexpr std::string_view consentTemplate = "Prefabs/Platform/ConsentForm";
    static constexpr std::string_view advertTemplate = "Prefabs/Platform/HouseAdvert";
    static constexpr int noFillCode = 3;

    // Set where the game is set up: the stored answer, and whether the form may open yet.
    static inline std::function<int()> readConsent;
    static inline std::function<void(int)> writeConsent;
    static inline std::function<bool()> mayAskConsent;

    // The consent platform.
    void RequestConsentInfoUpdate(Done done);
    void LoadAndShowConsentFormIfRequired(Done done);
    bool CanRequestAds() const { return StoredConsent() == Consent::Granted; }
    // The network.
    void Initialize(engine::Callback<> done);
    void Load(Kind kind, std::string_view unitId, Loaded done);
    bool IsLoaded(Kind kind) const { return held[Index(kind)]; }
    void Show(Kind kind, ShowEvents events);

    // The player's answers: the form's buttons and the advert's close button call these, and so
    // do tests in scripted mode.
    bool ConsentFormOpen() const { return consentPending; }
    void AnswerConsent(bool allow);
    bool AdvertShowing() const { return showing.has_value(); }
    std::optional<Kind> ShowingKind() const;
    // The close button is offered: always for a rewarded advert, after its length otherwise.
    bool CloseOffered() const;
    void CloseAdvert();

    StandInMode Mode() const;
    void SetMode(StandInMode value) { mode = value; }
    const std::vector<std::string>& Calls() const { return calls; }
    // Overrides of the settings, for tests.
    std::optional<bool> fill;
    std::optional<int> fillFrames;
    std::optional<Error> consentUpdateError;
    std::optional<Error> consentFormError;
    bool failNextShow = false;
    double LengthOf(Kind kind) const;

protected:
    void Update() override;

private:
    struct PendingLoad {
        Kind kind;
        std::uint64_t dueFrame;
        Loaded done;
    };
    struct Showing {
        Kind kind;
        double shownAt;
        ShowEvents events;
        bool rewarded = false;
    };
    struct PendingDone {
        std::uint64_t postedFrame;
        Done done;
        std::optional<Error> error;
    };

    static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
    Consent StoredConsent() const;
    void Later(Done done, std::optional<Error> error);
    void OpenConsentForm();
    void FinishLoads();
    void RunAdvertClock();
    bool OpenAdvertPanel(Kind kind);
    void FailToOpen(engine::Callback<std::string> failed);

    std::optional<StandInMode> mode;
    std::vector<std::string> calls;
    std::vector<PendingDone> answers;
    std::vector<PendingLoad> loads;
    std::vector<std::pair<std::uint64_t, engine::Callback<std::string>>> failures;
    std::optional<std::pair<std::uint64_t, engine::Callback<>>> initialising;
    std::array<bool, 2> held{};
    std::optional<Showing> showing;
    bool consentPending = false;
    Done consentDone;
    engine::Ref<engine::Object> consentForm;
    engine::Ref<engine::Object> advertPanel;
};
