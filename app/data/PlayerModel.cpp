#include "app/data/PlayerModel.h"

#include "app/data/PlayerJsonCaches.h"

#include "engine/core/Component.h"
#include "engine/host/Engine.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace {

// The player of a run without a store (a test that needs none), kept on an object of the
// scene: it reads the defaults and its writes are dropped, as the store's front does then.
class StorelessPlayer final : public engine::Component {
public:
    PlayerModel model;
};

constexpr std::string_view storelessHost = "[StorelessPlayer]";

PlayerModel& StorelessPlayerOf(engine::Scene& scene) {
    if (auto* holder = scene.FindComponent<StorelessPlayer>(true)) {
        return holder->model;
    }
    engine::Object* host = scene.CreateObject(std::string(storelessHost));
    host->SetPersistent(true);
    return host->AddComponent<StorelessPlayer>()->model;
}

} // namespace

// The balance is read in the body: reading may note a damaged text in a member declared after it.
PlayerModel::PlayerModel() : jsonCaches(std::make_unique<PlayerJsonCaches>()) {
    balance = ReadBalance(balanceText.Get());
}

PlayerModel::~PlayerModel() = default;

PlayerModel& PlayerModel::Current() {
    if (engine::PreferenceStore* store = engine::Prefs::Current()) {
        return store->Companion<PlayerModel>();
    }
    if (engine::Engine::HasCurrent()) {
        return StorelessPlayerOf(engine::Engine::Current().GetScene());
    }
    throw std::logic_error("The player was asked for while neither a preference store nor an engine runs");
}

void PlayerModel::SetBalance(std::int64_t cents) {
    // Integer digits carry no grouping or separator in any locale.
    SetBalanceText(std::to_string(cents));
}

void PlayerModel::SetBalanceText(std::string_view text) {
    balanceText.Set(text);
    balance = ReadBalance(balanceText.Get());
}

std::int64_t PlayerModel::ReadBalance(const std::string& text) {
    if (const auto cents = ParseBalance(text)) {
        return *cents;
    }
    if (FirstReportOf(text)) {
        spdlog::error("The stored balance {} is not a finite number; it reads as {}", engine::LogQuote(text),
                      PrefsKeys::SavePlayerDollarCount.defaultValue);
    }
    return ParseBalance(PrefsKeys::SavePlayerDollarCount.defaultValue).value_or(0);
}

// Whole cents read exactly; a number with a fraction or beyond 64 bits (an older store's double)
// is cut toward zero or held at the limit.
std::optional<std::int64_t> PlayerModel::ParseBalance(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::int64_t cents = 0;
    if (const auto [end, error] = std::from_chars(first, last, cents); error == std::errc{} && end == last) {
        return cents;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    // 2^63, exact in a double, unlike the largest 64-bit integer.
    constexpr double limit = 9'223'372'036'854'775'808.0;
    if (number >= limit || number < -limit) {
        const std::int64_t held =
            number < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        if (FirstReportOf(text)) {
            spdlog::warn("The stored balance {} is beyond 64 bits; it reads as {}", engine::LogQuote(text),
                         held);
        }
        return held;
    }
    return static_cast<std::int64_t>(number);
}

bool PlayerModel::FirstReportOf(std::string_view text) {
    if (reportedBalanceText == text) {
        return false;
    }
    reportedBalanceText = std::string(text);
    return true;
}
