/*
 * Builds pages of level tiles, open or locked by the player's level, and keeps a head marker over
 * the player's own tile. Pages count from 1 and slots from 0, and the two together give the level.
 * Awake finds the parts and moves the marker into a page template; Start picks the first page and
 * shows it. CreatePage, AddLevelClickEvent and OnPageShown are the steps the paging base leaves to
 * this class. The static _lastPage carries the page shown over to the next instance.
 */
#include "lobby/catalogue/DaTingPlayerLevelCtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyParts.h"
#include "lobby/VisualCopy.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void DaTingPlayerLevelCtrl::Awake() {
    instance = engine::Ref<DaTingPlayerLevelCtrl>(this);
    _maxPage = pageCount;
    _headPic = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "PlayerHeadPic"));
    InitPaging("GameSelect", "Left", "Right");
    InitHeadPic();
}

void DaTingPlayerLevelCtrl::Start() {
    MeasurePositions();
    InitNowPage();
    if (const LevelPage* first = InitLevel()) {
        SetHeadImage(*first, _nowPage);
    }
}

// Level 70 is the last with a tile: 69 / 10 + 1 = 7. Level 71 gives page 8, so there is no marker.
bool DaTingPlayerLevelCtrl::HasHeadPage() {
    return GetNowHeadPicPage() <= pageCount;
}

// Taking 1 off first keeps each tenth level on the page it completes: level 20 is on page 19 / 10
// + 1 = 2 in slot 9, and level 21 is on page 3 in slot 0.
int DaTingPlayerLevelCtrl::GetNowHeadPicPage() {
    return (PlayerGlobalData::PlayerCurrentLevel() - 1) / levelsPerPage + 1;
}

int DaTingPlayerLevelCtrl::GetNowHeadPicLevel() {
    return (PlayerGlobalData::PlayerCurrentLevel() - 1) % levelsPerPage;
}

int DaTingPlayerLevelCtrl::GetNowStartLevel(int page) {
    return page <= 1 ? 0 : levelsPerPage * (page - 1);
}

// Clamped, so page 0 reads as page 1 and page 8 as page 7, and the index stays within the list.
int DaTingPlayerLevelCtrl::GetTypeByPage(int page) const {
    return _pageTypeList.at(static_cast<std::size_t>(std::clamp(page, 1, pageCount) - 1));
}

void DaTingPlayerLevelCtrl::InitHeadPic() {
    engine::Object* marker = _headPic.Get();
    if (marker == nullptr) {
        return;
    }
    // Past the last page the player's level has no tile to stand over.
    const engine::Object* temp = HasHeadPage() ? GetObjByType(GetNowHeadPicPage()) : nullptr;
    engine::Object* tile = temp != nullptr ? PlayerTile(*temp) : nullptr;
    if (tile == nullptr) {
        marker->SetActive(false);
        return;
    }
    marker->SetParent(tile, false);
    marker->SetLocalPosition({0, headMarkerRise});
}

// A page remembered from an earlier showing wins; otherwise the list opens on the player's own
// page, or on page 7 for a level past the end.
void DaTingPlayerLevelCtrl::InitNowPage() {
    _nowPage =
        _lastPage != -1 ? std::clamp(_lastPage, 1, pageCount) : std::min(GetNowHeadPicPage(), pageCount);
}

// Takes the player's slot on whatever page it is given, so callers check that it is the player's
// page or, as in OnHeadSpriChange, that the tile holds a marker.
engine::Object* DaTingPlayerLevelCtrl::PlayerTile(const engine::Object& page) const {
    const engine::Object* level = page.Find("Level");
    return level != nullptr ? level->Child(static_cast<std::size_t>(GetNowHeadPicLevel())) : nullptr;
}

void DaTingPlayerLevelCtrl::CreatePage(int page, const LevelPage& pageItem) {
    const engine::Object* copy = pageItem.obj.Get();
    const engine::Object* level = copy != nullptr ? copy->Find("Level") : nullptr;
    for (int slot = 0; level != nullptr && slot < pageItem.levelCount; ++slot) {
        if (engine::Object* tile = level->Child(static_cast<std::size_t>(slot))) {
            // Page 3, slot 4 is level 10 * 2 + 4 + 1 = 25.
            InitLevelItem(*tile, levelsPerPage * (page - 1) + slot + 1);
        }
    }
}

void DaTingPlayerLevelCtrl::InitLevelItem(engine::Object& tile, int level) {
    const bool open = PlayerGlobalData::PlayerCurrentLevel() >= level;
    if (engine::Object* locked = tile.Find("NoCanuse")) {
        locked->SetActive(!open);
    }
    if (engine::Object* unlocked = tile.Find("Canuse")) {
        unlocked->SetActive(open);
    }
}

void DaTingPlayerLevelCtrl::AddLevelClickEvent(const LevelPage& pageItem) {
    engine::Object* copy = pageItem.obj.Get();
    const engine::Object* level = copy != nullptr ? copy->Find("Level") : nullptr;
    for (int slot = 0; level != nullptr && slot < pageItem.levelCount; ++slot) {
        const engine::Object* tile = level->Child(static_cast<std::size_t>(slot));
        for (const char* name : {"Canuse", "NoCanuse"}) {
            engine::Object* part = tile != nullptr ? tile->Find(name) : nullptr;
            if (auto* button = part != nullptr ? part->GetComponent<engine::Button>() : nullptr) {
                // Both parts get the handler, since InitLevelItem shows one or the other. The
                // closure holds only the slot; OnLevelClick adds the page shown at the time of the
                // press.
                button->onClick.Subscribe(
                    engine::Callback<>::Closure(this, [this, slot] { OnLevelClick(slot); }));
            }
        }
    }
    // Copies of the head page carry the marker, as the template it was moved into does.
    const engine::Object* marker = _headPic.Get();
    if (copy != nullptr && marker != nullptr && marker->ActiveSelf() &&
        pageItem.levelType == GetNowHeadPicPage()) {
        // Looked up by name first, so a page that brought the marker along does not get a second
        // one.
        if (engine::Object* tile = PlayerTile(*copy);
            tile != nullptr && tile->Find(marker->Name()) == nullptr) {
            VisualCopy::Copy(*marker, *tile).SetLocalPosition({0, headMarkerRise});
        }
    }
}

void DaTingPlayerLevelCtrl::OnPageShown(const LevelPage& pageItem, int page) {
    _lastPage = page;
    SetHeadImage(pageItem, page);
}

void DaTingPlayerLevelCtrl::SetHeadImage(const LevelPage& pageItem, int page) const {
    const engine::Object* copy = pageItem.obj.Get();
    if (copy == nullptr || page != GetNowHeadPicPage()) {
        return;
    }
    const engine::Object* tile = PlayerTile(*copy);
    engine::Object* image = tile != nullptr ? tile->Find("PlayerHeadPic/HeadPic/Image") : nullptr;
    if (image != nullptr) {
        PlayerGlobalData::SetHeadPicSprite(image->GetComponent<engine::Image>());
    }
}

void DaTingPlayerLevelCtrl::OnHeadSpriChange(const std::shared_ptr<const engine::Sprite>& sprite) {
    const auto put = [&sprite](const engine::Object* marker) {
        const engine::Object* image = marker != nullptr ? marker->Find("HeadPic/Image") : nullptr;
        if (auto* picture = image != nullptr ? image->GetComponent<engine::Image>() : nullptr) {
            picture->sprite = sprite;
        }
    };
    put(_headPic.Get());
    // Pages waiting in the pool may still hold the old picture; they are destroyed so that none of
    // them is shown again.
    for (const LevelPage& pooled : _canUsePageObj) {
        if (engine::Object* page = pooled.obj.Get()) {
            page->GetScene().Destroy(page);
        }
    }
    _canUsePageObj.clear();
    if (_nowPage != GetNowHeadPicPage()) {
        return;
    }
    for (const LevelPage& shown : _showQueue) {
        const engine::Object* page = shown.obj.Get();
        const engine::Object* tile = page != nullptr ? PlayerTile(*page) : nullptr;
        // A queued page without a marker in this slot gives null here, and put then does nothing.
        put(tile != nullptr ? tile->Find("PlayerHeadPic") : nullptr);
    }
}

bool DaTingPlayerLevelCtrl::CheckLevelIsOpen(int level) {
    return PlayerGlobalData::PlayerCurrentLevel() >= level;
}

void DaTingPlayerLevelCtrl::OnLevelClick(int index) {
    OpenLevel(index + 1 + levelsPerPage * (_nowPage - 1));
}

void DaTingPlayerLevelCtrl::OpenLevel(int level) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (!CheckLevelIsOpen(level)) {
        return;
    }
    // Level 25 records 25 and page 24 / 10 + 1 = 3; level 30 also gives page 3, as 29 / 10 + 1.
    // Both are set before the game is opened.
    PlayerGlobalData::gameNowPlaySmallLevel = level;
    PlayerGlobalData::gameNowPlayLevel = std::max(level - 1, 0) / levelsPerPage + 1;
    GameTypeMannager::instance().OpenGameMianByLevel(level, {});
}
