// A data file the game ships, as it reads one: the input stands in for each of the settings
// file, the bingo level table and the older poker rules, and each is read through the game's
// own readers from a resource folder of its own.
#include "app/data/PlayerGlobalData.h"
#include "app/startup/AppSettings.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/PlatformSettings.h"
#include "poker/intcard/VideoPukerRuler.h"

namespace {

// The bingo screens ask the level table for each level they show.
void ReadLevelTable() {
    using BingoTime::PlayerDataMannager;
    PlayerGlobalData::s_GameLevelData().reset();
    for (int level = 0; level <= 12; ++level) {
        PlayerGlobalData::gameNowPlayLevel = level;
        PlayerGlobalData::GetUnlockLevel(level);
        PlayerGlobalData::GetPayOutTypeByLevel(level);
        PlayerDataMannager::titlePath();
        PlayerDataMannager::backGroundPath();
        PlayerDataMannager::yaZhuLevel();
        PlayerDataMannager::GetBigJiangDefleudData(level);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder resources = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder();
    }();
    const std::string_view text = fuzz::AsText(data, size);
    resources.Write("Settings.json", text);
    resources.Write("GameData/GameLevelData.json", text);
    // A fresh engine for each input: resources are kept for the run of an engine.
    engine::ResourceIndex index;
    index.AddRoot(resources.Path());
    engine::Engine engine(std::move(index));
    AppSettings::Current();
    PlatformSettings::Current();
    ReadLevelTable();
    VideoPukerRuler::ReadAll(std::string(text));
    return 0;
}
