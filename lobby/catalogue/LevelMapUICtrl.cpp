/*
 * Lays out the rooms as pages of eight tiles and takes a press on one into the table. Start builds
 * the pages, then a delayed call brings back the stored page and scroll position; page changes
 * store both again. A press goes through the VIP gate, then CatalogueRoom::Choose, then the table,
 * and a purchase returns to the same path. The guide steps hold canChangePage at false until the
 * guide ends. Pages count from 0 and levels from 1.
 */
#include "lobby/catalogue/LevelMapUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/guide/GuideManager.h"
#include "app/guide/TouristGuideSeam.h"
#include "app/screens/GamePalyType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/host/Engine.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/LobbyParts.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/catalogue/CatalogueRoom.h"
#include "monetisation/vip/VIPHintController.h"
#include "poker/rules/GameDefine.h"

#include <cmath>
#include <spdlog/spdlog.h>

void LevelMapUICtrl::DescribeFields(engine::FieldList<LevelMapUICtrl>& fields) {
    fields.Field("pageTemplate", &LevelMapUICtrl::pageTemplate);
}

void LevelMapUICtrl::Awake() {
    levelListSnap = LobbyParts::Require<engine::ScrollSnap>(Owner(), "Content/GameSelect");
    _levelListScrollRect = LobbyParts::Require<engine::ScrollRect>(Owner(), "Content/GameSelect");
    pagePrefab = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/GameSelect/Page"));
    engine::SetActive(pagePrefab, false);
    instance = engine::Ref<LevelMapUICtrl>(this);
    if (engine::ScrollSnap* snap = levelListSnap.Get()) {
        snap->onPageChanged.Subscribe(engine::Callback<int>::Bind(this, &LevelMapUICtrl::OnPageChanged));
    }
}

void LevelMapUICtrl::Start() {
    InitLevelMap();
    TouristGuideSeam::ToristGuide(2, *this);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &LevelMapUICtrl::RestorePosition),
                                      restoreDelay);
    VideoPokerDating* lobby = VideoPokerDating::instance.Get();
    // The static reference may be empty here; the lobby is then looked for among the parents.
    if (lobby == nullptr) {
        lobby = Owner().GetComponentInParent<VideoPokerDating>();
    }
    if (lobby != nullptr) {
        lobby->onFishLoading.Subscribe(engine::Callback<>::Bind(this, &LevelMapUICtrl::StartToruiGuide));
    }
}

void LevelMapUICtrl::OnDestroy() {
    // Cleared only while it still names this object, so a newer map that has taken over the
    // reference keeps it.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

void LevelMapUICtrl::InitLevelMap() {
    engine::ScrollSnap* snap = levelListSnap.Get();
    for (int page = 0; page < CatalogueRoom::PageCount(); ++page) {
        LevelPage built = CreatLevelPage(page, CatalogueRoom::levelsPerPage);
        engine::Object* copy = built.obj.Get();
        // A missing template would fail for each page alike; stopping at the first logs the error
        // once.
        if (copy == nullptr) {
            return;
        }
        copy->SetActive(true);
        if (snap != nullptr) {
            snap->AddPage(*copy);
        }
        currentLevelPage.push_back(built);
    }
}

LevelPage LevelMapUICtrl::CreatLevelPage(int pageId, int levelCount) {
    engine::Object* list = levelListSnap ? &levelListSnap->Owner() : &Owner();
    if (!pageTemplate) {
        spdlog::error("{} has no page template; the catalogue shows no rooms", Owner().Path());
        return {nullptr, levelCount, pageId};
    }
    engine::Object* copy = engine::Engine::Current().Instantiate(*pageTemplate, list);
    // Named by their place, so a script can reach the tiles of each page.
    copy->SetName("Page" + std::to_string(pageId + 1));
    // The zero-based page goes in as the level type, and ShowLocks reads it back from there to
    // work out the levels; the name above counts from 1.
    LevelPage page(copy, levelCount, pageId);
    InitLevelItemData(pageId, page);
    return page;
}

void LevelMapUICtrl::InitLevelItemData(int pageId, const LevelPage& pageItem) {
    engine::Object* page = pageItem.obj.Get();
    if (page == nullptr) {
        return;
    }
    for (int slot = 0; slot < pageItem.levelCount; ++slot) {
        engine::Object* tile = page->Child(static_cast<std::size_t>(slot));
        if (tile == nullptr) {
            spdlog::error("Catalogue page {} has no tile {}", page->Path(), slot);
            return;
        }
        const int level = CatalogueRoom::LevelOf(pageId, slot);
        // With 17 rooms, page 2 shows slot 0 (level 17) and hides slots 1 to 7 (levels 18 to 24),
        // which then get no picture and no handler.
        tile->SetActive(level <= CatalogueRoom::EntryCount());
        if (tile->ActiveSelf()) {
            InitLevelItem(*tile, level);
        }
    }
}

void LevelMapUICtrl::InitLevelItem(engine::Object& tile, int level) {
    CatalogueRoom::InitLevelItem(tile, level);
    if (auto* button = tile.GetComponent<engine::Button>()) {
        // Cleared first, so filling a tile again does not make one press run OnLevelClick twice.
        button->onClick.Clear();
        button->onClick.Subscribe(engine::Callback<>::Closure(this, [this, level] { OnLevelClick(level); }));
    }
}

// Redoes just the lock covers of the tiles in use; pictures, numbers and handlers stay as
// InitLevelItem left them.
void LevelMapUICtrl::ShowLocks() {
    for (const LevelPage& built : currentLevelPage) {
        engine::Object* page = built.obj.Get();
        for (int slot = 0; page != nullptr && slot < built.levelCount; ++slot) {
            engine::Object* tile = page->Child(static_cast<std::size_t>(slot));
            if (tile != nullptr && tile->ActiveSelf()) {
                CatalogueRoom::ShowLock(*tile, CatalogueRoom::LevelOf(built.levelType, slot));
            }
        }
    }
}

// Gives the first tile of the first page, not the page itself; null while no page is built or when
// the tile has no rectangle.
engine::Object* LevelMapUICtrl::GetFirstPage() const {
    if (currentLevelPage.empty()) {
        return nullptr;
    }
    const engine::Object* page = currentLevelPage.front().obj.Get();
    engine::Object* tile = page != nullptr ? page->Child(0) : nullptr;
    return tile != nullptr && tile->IsRect() ? tile : nullptr;
}

int LevelMapUICtrl::StoredPage() {
    const int page = PlayerGlobalData::LastPageId();
    if (page < 0 || page >= CatalogueRoom::PageCount()) {
        spdlog::warn("Stored catalogue page {} is out of 0..{}; showing the first", page,
                     CatalogueRoom::PageCount() - 1);
        return 0;
    }
    return page;
}

float LevelMapUICtrl::StoredPosition() {
    const float position = PlayerGlobalData::LevelMapLastPos();
    // NaN passes neither comparison, so it takes the isfinite test to catch it.
    if (!std::isfinite(position) || position < 0 || position > 1) {
        spdlog::warn("Stored catalogue position {} is out of 0..1; using 0", position);
        return 0;
    }
    return position;
}

float LevelMapUICtrl::ScrollPosition() const {
    const engine::ScrollRect* scroll = _levelListScrollRect.Get();
    return scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void LevelMapUICtrl::OnPageChanged(int page) {
    // A call of its own for every change, each holding its page.
    SchudleManger::instance().Schudle(engine::Callback<>::Closure(this, [this, page] { StorePage(page); }),
                                      storeDelay);
}

// Runs storeDelay after the change: the page is the one reported then, the scroll position is read
// now.
void LevelMapUICtrl::StorePage(int page) {
    PlayerGlobalData::LastPageId(page);
    PlayerGlobalData::LevelMapLastPos(ScrollPosition());
}

void LevelMapUICtrl::RestorePosition() {
    const int page = StoredPage();
    if (engine::ScrollRect* scroll = _levelListScrollRect.Get()) {
        scroll->SetHorizontalNormalizedPosition(StoredPosition());
    }
    // StoredPage gives 0 even for an empty catalogue, so the page count is checked before going
    // there.
    if (engine::ScrollSnap* snap = levelListSnap.Get(); snap != nullptr && snap->PageCount() > 0) {
        snap->GoToPage(page);
    }
}

void LevelMapUICtrl::OnLevelClick(int level) {
    const bool open = CheckLevelIsOpen(level);
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (!open || !CatalogueRoom::Choose(level)) {
        return;
    }
    // Written at once, not after storeDelay, because the lobby page is closed when the table
    // opens.
    PlayerGlobalData::LevelMapLastPos(ScrollPosition());
    OpenGameMian();
}

// More than a test: for a locked room it also opens the VIP hint, whose closure keeps the level so
// that a purchase leads on to that room.
bool LevelMapUICtrl::CheckLevelIsOpen(int level) {
    if (!CatalogueRoom::IsLocked(level)) {
        return true;
    }
    VIPHintController::ShowVipHint(engine::Callback<>::Closure(this, [this, level] { OnBuySuccess(level); }));
    return false;
}

void LevelMapUICtrl::OnBuySuccess(int level) {
    // Set before the press is repeated; otherwise IsLocked would still hold and the hint would
    // open again.
    PlayerGlobalData::isVIP(true);
    OnLevelClick(level);
}

void LevelMapUICtrl::OpenGameMian() {
    CatalogueRoom::OpenGameMian();
}

void LevelMapUICtrl::StartToruiGuide() {
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 0);
}

void LevelMapUICtrl::StartGuide(int /*index*/) {
    canChangePage = false;
}

void LevelMapUICtrl::EndGuide(int index) {
    // Step 0 leads to step 1, and the end of step 1 acts as a press on room 1. Neither touches
    // canChangePage; only -1 marks the guide finished and sets it to true again.
    switch (index) {
    case 0:
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 1);
        break;
    case 1:
        OnLevelClick(1);
        break;
    case -1:
        GuideManager::instance().SetGuideLineOver(GamePalyType::VideoPokers);
        canChangePage = true;
        break;
    default:
        break;
    }
}
