/*
 * Turns a one-based level into what the catalogue needs for it: picture path, lock state, paytable
 * and stored choice. Choose comes before OpenGameMian, which takes no level of its own: the choice
 * is passed on through PlayerGlobalData.
 */
#include "lobby/catalogue/CatalogueRoom.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/util/ResourceManager.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/PayoutController.h"

#include <spdlog/spdlog.h>

int CatalogueRoom::EntryCount() {
    return VideoPukerDataMannager::nowLevelCount();
}

// Rounds up, so a part-filled last page counts: 16 entries give 23 / 8 = 2 pages, 17 give 24 / 8 =
// 3, and none give 7 / 8 = 0.
int CatalogueRoom::PageCount() {
    return (EntryCount() + levelsPerPage - 1) / levelsPerPage;
}

// The folder is the number of the current game type, so the same level has another path once
// gamePlayType changes.
std::string CatalogueRoom::SpritePath(int level) {
    return "Sprite/VideoPoker/TypeSelect/" +
           std::to_string(static_cast<int>(GameTypeMannager::gamePlayType)) + "/" + std::to_string(level);
}

bool CatalogueRoom::IsLocked(int level) {
    return GameDefine::CheckLevelVip(level) && !PlayerGlobalData::isVIP();
}

void CatalogueRoom::InitLevelItem(engine::Object& tile, int level) {
    if (auto* image = tile.GetComponent<engine::Image>()) {
        const std::string path = SpritePath(level);
        if (auto sprite = ResourceManager::instance().LoadAsset<engine::Sprite>("", path)) {
            image->sprite = std::move(sprite);
        } else {
            spdlog::warn("Room picture {} is missing; the tile keeps its own", path);
        }
    }
    ShowLock(tile, level);
    if (engine::Object* number = tile.Find("level")) {
        if (auto* text = number->GetComponent<engine::Text>()) {
            text->SetText(std::to_string(level));
        }
    }
}

void CatalogueRoom::ShowLock(engine::Object& tile, int level) {
    if (engine::Object* lock = tile.Find("back")) {
        lock->SetActive(IsLocked(level));
    }
}

bool CatalogueRoom::Choose(int level) {
    // Assigned before the test, so a refused level also replaces the paytable, while the room, VIP
    // flag and last level keep their earlier values.
    PlayerGlobalData::PayoutConfigMode = PayoutController::instance().GetPayoutConfig(level - 1);
    if (!*PlayerGlobalData::PayoutConfigMode) {
        spdlog::info("Curr Level: {} Name: {}", level, GameDefine::GetVPModeName(level - 1).value_or(""));
        return false;
    }
    PlayerGlobalData::VP_RoomIndex = level;
    PlayerGlobalData::currentRoomIsVip = GameDefine::CheckLevelVip(level);
    // Kept zero-based, unlike VP_RoomIndex: level 9 is stored as 8 here and as 9 there.
    PlayerGlobalData::LastSelectLevel(level - 1);
    return true;
}

bool CatalogueRoom::OpenGameMian() {
    bool opened = false;
    // The flag is a local captured by reference and read right after the call, so the callback has
    // to run inside OpenUI.
    UIManager::instance().OpenUI(
        UIType::GameMultiVPPanel,
        UIManager::OpenCallback::Closure(nullptr, [&opened](engine::Object*) { opened = true; }));
    if (!opened) {
        // Closing the lobby page now would leave the player on an empty screen.
        spdlog::warn("The video poker table did not open; the lobby stays");
        return false;
    }
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    return true;
}
