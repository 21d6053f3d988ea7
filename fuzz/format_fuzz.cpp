// Money and times as the screens show them, from what the store holds: the input is read as a
// stored balance, a stored moment (tick count and round-trip date) and a stored name, each
// formatted for the screen; its first bytes also stand for an amount in cents, formatted in
// every money text.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "app/data/TimeHelper.h"
#include "app/format/TextFormat.h"
#include "engine/host/GameHost.h"
#include "engine/text/Utf8.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/ScratchFolder.h"

#include <cstring>
#include <memory>

namespace {

// The game's store over a data folder of the harness's own; nothing is committed, as no frame
// passes.
struct Store {
    // The log is quieted before the host opens. Without a host no check below could run, so a
    // failed opening stops the harness at once.
    Store() {
        fuzz::QuietLog();
        engine::GameHost::Options options;
        options.dataFolder = data.Path();
        options.resourceDir = ORVANTA_RESOURCE_DIR;
        host = engine::GameHost::Open(std::move(options)).host;
        fuzz::Require(host != nullptr, "the game opens on a fresh data folder");
    }
    // Declared before the host, so the folder exists before the host opens and is destroyed after
    // it.
    fuzz::ScratchFolder data;
    std::unique_ptr<engine::GameHost> host;
};

// Drops each character found in the set, so separators can be removed and the bare digits
// compared.
std::string Without(std::string text, std::string_view removed) {
    std::erase_if(text, [removed](char c) { return removed.find(c) != removed.npos; });
    return text;
}

void CheckMoney(std::int64_t cents) {
    const std::string plain = std::to_string(cents);
    fuzz::Require(Without(TextFormat::GetMonoyString(cents, ',', 3), ",") == plain,
                  "a grouped amount holds the amount's digits");
    // Negating as unsigned keeps the lowest 64-bit value defined, as its magnitude does not fit
    // the signed type.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t rest = magnitude % 100;
    // The sign is written apart because whole dollars may be zero: -5 cents gives magnitude 5,
    // then 0 and 5, and reads "-0.05". 12345 reads "123.45".
    const std::string expected = (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
                                 (rest < 10 ? "0" : "") + std::to_string(rest);
    fuzz::Require(Without(TextFormat::GetMonoyIntString(cents, 100), ",") == expected,
                  "an amount in dollars holds its whole dollars and two digits of cents");
    const std::string shown = TextFormat::Get_USDShow(cents, 100);
    fuzz::Require(Without(shown, "$,") == expected && shown.find('$') != shown.npos,
                  "a dollar amount shows its sign");
    // These two results are not compared; the calls only have to return without a fault.
    TextFormat::GetBigNumberString(cents, "f2");
    TextFormat::GetMonoyString(static_cast<double>(cents) / 7, '.', 2);
}

// Beyond the round trip, the count-down is tried with the clock at the earliest moment, at the
// reward's own moment and at the largest tick count, so the time left meets both extremes and must
// still fill eight characters.
void CheckMoment(TimeHelper::Moment moment) {
    const std::string text = TimeHelper::Format(moment);
    fuzz::Require(TimeHelper::Parse(text) == moment, "a moment written as text reads back");
    for (const TickText::Span total :
         {PlayerGlobalData::TotalGetCoinsRewardTime(), PlayerGlobalData::TotalGetChipsRewardTime()}) {
        for (const TimeHelper::Moment now :
             {TimeHelper::MinValue(), moment, TickText::ToMoment(TickText::MaxTicks)}) {
            const std::string left = TextFormat::GetShengYuTime(total, moment, now);
            fuzz::Require(left.size() == 8 && left[2] == ':' && left[5] == ':',
                          "a count-down reads hh:mm:ss");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One store serves the whole run, so each input sets the values it reads before using them.
    static const Store store;
    const std::string_view text = fuzz::AsText(data, size);

    // The stored text need not be a number; whatever balance the game reads from it must still
    // format consistently.
    PrefsKeys::SavePlayerDollarCount.Set(text);
    CheckMoney(PlayerGlobalData::PlayerDollarCount());
    if (size >= sizeof(std::int64_t)) {
        // Copied bytewise because the input may not be aligned for a 64-bit value. The same eight
        // bytes are read again below as a double, which can be infinite or not a number.
        std::int64_t cents = 0;
        std::memcpy(&cents, data, sizeof cents);
        CheckMoney(cents);
        double real = 0;
        std::memcpy(&real, data, sizeof real);
        TextFormat::GetMonoyString(real, ',', 3);
        TextFormat::GetMoneyFloatUnit(static_cast<float>(real), static_cast<int>(data[0] % 8));
    }

    // Most inputs do not parse and end here. One that does must give the same ticks after being
    // written and read again.
    if (const auto ticks = TickText::Parse(text)) {
        fuzz::Require(TickText::Parse(TickText::Format(*ticks)) == ticks,
                      "a tick count written as text reads back");
        CheckMoment(TickText::ToMoment(*ticks));
    }
    // The same text is also tried as a date, independently of the tick count.
    if (const auto moment = TimeHelper::Parse(text)) {
        CheckMoment(*moment);
    }

    PrefsKeys::PlayerNameString.Set(text);
    const std::string name = PlayerGlobalData::GetPlayerName();
    // The length is taken by Utf8::Length rather than in bytes, so a name in a multi-byte script
    // is not failed for its byte count.
    fuzz::Require(engine::Utf8::Length(name) <= 16 + 3, "a shown name is cut to its length");
    return 0;
}
