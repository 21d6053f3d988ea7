/*
 * Starting the component puts the room of its level in play, opens the table screen and hangs the
 * overlay on it, each of these only if the one before succeeded. The display and the table's panel
 * are reached through their shared instances, looked up again in each handler because either may
 * be gone. After the first fill, the panel's start and end events drive the display, and the
 * number they carry decides which of them count.
 */
#include "poker/table/superseded/SupersededTableLauncher.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "monetisation/AdsSuperManager.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"
#include "poker/table/superseded/PokerRewardDisplyUI.h"

#include <algorithm>

#include <spdlog/spdlog.h>

void SupersededTableLauncher::DescribeFields(engine::FieldList<SupersededTableLauncher>& fields) {
    fields.Field("level", &SupersededTableLauncher::level)
        .Field("overlay", &SupersededTableLauncher::overlay);
}

void SupersededTableLauncher::Start() {
    // Subtracting the mapped origin cancels the owner's position and leaves what one local unit
    // spans in the world: an owner at (10, 20) with scale 2 gives (12, 22) - (10, 20) = (2, 2).
    const engine::Vector2 unit = Owner().TransformPoint({1, 1}) - Owner().TransformPoint({0, 0});
    PlayerGlobalData::localToWorldRate = {unit.x, unit.y, 1};
    AdsSuperManager::instance().Init();
    OpenTable();
}

bool SupersededTableLauncher::OpenTable() {
    // An unconnected function is empty and calling it would throw, so it is tested first.
    if (!chooseRoom || !chooseRoom(level)) {
        spdlog::error("Room {} has no paytable; the earlier table does not open", level);
        return false;
    }
    engine::Object* table = nullptr;
    // The closure writes to a local by reference, so it serves only a call made before this method
    // returns; a table still null afterwards counts as not opened.
    UIManager::instance().OpenUI(
        UIType::GameMultiVPPanel,
        UIManager::OpenCallback::Closure(this, [&table](engine::Object* screen) { table = screen; }));
    if (table == nullptr) {
        spdlog::error("The video poker table did not open; the earlier table has nothing to drive");
        return false;
    }
    LayOverlay(*table);
    return true;
}

void SupersededTableLauncher::LayOverlay(engine::Object& table) {
    if (engine::Engine::Current().Instantiate(overlay, &table) == nullptr) {
        spdlog::error("The earlier table's bar and display \"{}\" are missing; the table keeps its own",
                      overlay);
        return;
    }
    FillDisplay();
    if (GamePanel* panel = GamePanel::instance.Get()) {
        panel->onPokerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &SupersededTableLauncher::OnTableStartSpin));
        panel->onPokerEndSpin.Subscribe(
            engine::Callback<int>::Bind(this, &SupersededTableLauncher::OnTableEndSpin));
    }
}

// The display shows the paytable in play: its rows highest first, a column per coin count.
void SupersededTableLauncher::FillDisplay() {
    PokerRewardDisplyUI* display = PokerRewardDisplyUI::instance.Get();
    GamePanel* panel = GamePanel::instance.Get();
    if (display == nullptr || panel == nullptr) {
        return;
    }
    const GameManager& round = panel->Round();
    // The round lists its rows highest first and the name list takes them lowest first: A, B, C
    // goes in as C, B, A. The grid below keeps the round's own order.
    std::vector<std::string> lowestFirst(round.m_DesOfReward.rbegin(), round.m_DesOfReward.rend());
    display->InitShowLevelName(round.m_LevleName);
    display->InitShowStringInfo(lowestFirst);
    std::vector<std::vector<std::string>> columns;
    for (const std::vector<int>& pays : round.m_DesOfMultiBetLine) {
        std::vector<std::string>& cells = columns.emplace_back();
        std::ranges::transform(pays, std::back_inserter(cells), [](int pay) { return std::to_string(pay); });
    }
    display->InitCreateRewardGrid(columns);
    display->InitShowPurpleBackground(GameManager::m_BetMulti());
}

void SupersededTableLauncher::OnTableStartSpin(int n) {
    if (PokerRewardDisplyUI* display = PokerRewardDisplyUI::instance.Get(); display != nullptr && n == 1) {
        display->HiddenHightLightLine();
        display->ShowWinInfo(false, "", 0);
    }
}

// After the draw: the best row won and the round's win.
void SupersededTableLauncher::OnTableEndSpin(int n) {
    PokerRewardDisplyUI* display = PokerRewardDisplyUI::instance.Get();
    GamePanel* panel = GamePanel::instance.Get();
    if (display == nullptr || panel == nullptr || n != 2) {
        return;
    }
    const GameManager& round = panel->Round();
    // Rows run highest first, so the first with a count above zero is the best; a row absent from
    // the counts is passed over as not won.
    const auto won = std::ranges::find_if(round.m_DesOfReward, [&round](const std::string& name) {
        const auto count = round.dict_RewardCount.find(name);
        return count != round.dict_RewardCount.end() && count->second > 0;
    });
    // A win needs both an amount and a row, which also keeps the end iterator from being
    // dereferenced below.
    const bool win = GameManager::m_WinDollarRound != 0 && won != round.m_DesOfReward.end();
    display->ShowWinInfo(win, win ? *won : std::string(), GameManager::m_WinDollarRound);
    display->ShowPurpleBackGround(GameManager::m_BetMulti());
}
