/*
 * Fills the paged list with catalogue rooms, moves the page marker and takes a click through the
 * lock check to the table. Awake sets the page range and the dots, and Start shows the first page,
 * since the base class needs measured positions by then. A tile click becomes a level number in
 * OnLevelClick and goes on to OpenLevel, which a finished VIP purchase and the tutorial's second
 * step also use. Levels count from 1, while the stored last level and the tile slots count from 0.
 */
#include "lobby/catalogue/VideoPokerTypeSelect.h"

#include "app/data/PlayerGlobalData.h"
#include "app/guide/GuideManager.h"
#include "app/guide/TouristGuideSeam.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/LobbyParts.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/VisualCopy.h"
#include "lobby/catalogue/CatalogueRoom.h"
#include "monetisation/vip/VIPHintController.h"

#include <spdlog/spdlog.h>

void VideoPokerTypeSelect::Awake() {
    InitPaging("Content/GameSelect", "Content/Left", "Content/Right");
    _pointBack = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/PagePoint/PointBack"));
    _point = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/PagePoint/Point"));
    InitData();
    // The number of dots comes from _maxPage, so InitData has to run first.
    CreatePoint();
}

void VideoPokerTypeSelect::Start() {
    // InitLevel places the page at the position measured here, so the two calls cannot be swapped.
    MeasurePositions();
    InitLevel();
    TouristGuideSeam::ToristGuide(2, *this);
    SchudleManger::instance().Schudle(engine::Callback<>::Closure(this, [this] { ShowPagePoint(_nowPage); }),
                                      firstPointDelay);
    if (VideoPokerDating* lobby = VideoPokerDating::instance.Get()) {
        lobby->onFishLoading.Subscribe(
            engine::Callback<>::Bind(this, &VideoPokerTypeSelect::StartToruiGuide));
    }
}

int VideoPokerTypeSelect::StoredLastSelectLevel() {
    const int stored = PlayerGlobalData::LastSelectLevel();
    if (stored < -1 || stored >= CatalogueRoom::EntryCount()) {
        spdlog::warn("Stored last level {} is out of -1..{}; starting on the first page", stored,
                     CatalogueRoom::EntryCount() - 1);
        return -1;
    }
    return stored;
}

void VideoPokerTypeSelect::InitData() {
    _maxPage = CatalogueRoom::PageCount();
    const int last = StoredLastSelectLevel();
    // The stored value is zero-based: with 8 levels to a page, 7 (level 8) gives page 1 and 8
    // (level 9) gives page 2.
    _nowPage = last == -1 ? 1 : last / CatalogueRoom::levelsPerPage + 1;
}

void VideoPokerTypeSelect::CreatePoint() {
    engine::Object* back = _pointBack.Get();
    const engine::Object* dot = back != nullptr ? back->Child(0) : nullptr;
    if (dot == nullptr) {
        spdlog::error("{} has no page dot to copy", Owner().Path());
        return;
    }
    // Counting starts at 1 because the dot being copied already serves page 1.
    for (int i = 1; i < _maxPage; ++i) {
        VisualCopy::Copy(*dot, *back);
    }
}

void VideoPokerTypeSelect::ShowPagePoint(int nowPage) {
    engine::Object* back = _pointBack.Get();
    engine::Object* point = _point.Get();
    if (back == nullptr || point == nullptr || nowPage < 1 ||
        static_cast<int>(back->ChildCount()) < nowPage) {
        return;
    }
    // The dot positions are read on the next line, so the layout has to be current, copies
    // included.
    engine::LayoutGroup::RebuildLayout(*back);
    engine::Tween::Move(point, back->Child(static_cast<std::size_t>(nowPage - 1))->WorldPosition(),
                        pointMoveSeconds);
}

void VideoPokerTypeSelect::CreatePage(int page, const LevelPage& pageItem) {
    engine::Object* copy = pageItem.obj.Get();
    if (copy == nullptr) {
        return;
    }
    for (int slot = 0; slot < pageItem.levelCount; ++slot) {
        engine::Object* tile = copy->Child(static_cast<std::size_t>(slot));
        if (tile == nullptr) {
            return;
        }
        const int level = CatalogueRoom::LevelOf(page - 1, slot);
        // Visibility is set both ways because page objects are reused: a tile hidden on a short
        // last page must return on a full one. With 20 entries, page 3 shows levels 17 to 20 and
        // hides its other four tiles.
        tile->SetActive(level <= CatalogueRoom::EntryCount());
        if (tile->ActiveSelf()) {
            CatalogueRoom::InitLevelItem(*tile, level);
        }
    }
}

void VideoPokerTypeSelect::AddLevelClickEvent(const LevelPage& pageItem) {
    engine::Object* copy = pageItem.obj.Get();
    for (int slot = 0; copy != nullptr && slot < pageItem.levelCount; ++slot) {
        engine::Object* tile = copy->Child(static_cast<std::size_t>(slot));
        auto* button = tile != nullptr ? tile->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            // The closure keeps the slot and not a level, since the same page object later stands
            // for other pages; OnLevelClick adds the page at the time of the click.
            button->onClick.Subscribe(
                engine::Callback<>::Closure(this, [this, slot] { OnLevelClick(slot); }));
        }
    }
}

void VideoPokerTypeSelect::OnPageShown(const LevelPage& /*pageItem*/, int /*page*/) {
    ShowPagePoint(_nowPage);
}

void VideoPokerTypeSelect::OnLevelClick(int index) {
    // Slot 2 on page 3 gives 2 + 8 * 2 + 1 = level 19.
    OpenLevel(index + CatalogueRoom::levelsPerPage * (_nowPage - 1) + 1);
}

void VideoPokerTypeSelect::OpenLevel(int level) {
    const bool open = CheckLevelIsOpen(level);
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (open && CatalogueRoom::Choose(level)) {
        OpenGameMian();
    }
}

bool VideoPokerTypeSelect::CheckLevelIsOpen(int level) {
    if (!CatalogueRoom::IsLocked(level)) {
        return true;
    }
    // A locked level still returns false here; the level travels in the callback, so a purchase
    // can resume the same choice later.
    VIPHintController::ShowVipHint(engine::Callback<>::Closure(this, [this, level] { OnBuySuccess(level); }));
    return false;
}

void VideoPokerTypeSelect::OnBuySuccess(int level) {
    // The status is set before the level is opened again, because OpenLevel repeats the lock
    // check.
    PlayerGlobalData::isVIP(true);
    OpenLevel(level);
}

void VideoPokerTypeSelect::OpenGameMian() {
    CatalogueRoom::OpenGameMian();
}

void VideoPokerTypeSelect::StartToruiGuide() {
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 0);
}

void VideoPokerTypeSelect::StartGuide(int /*index*/) {
    canChangePage = false;
}

void VideoPokerTypeSelect::EndGuide(int index) {
    // Step 0 leads to step 1, and step 1 opens level 1 through the normal click path, lock check
    // and sound included. Paging, stopped by StartGuide, is released only by -1, which also marks
    // the tutorial line as over.
    switch (index) {
    case 0:
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 1);
        break;
    case 1:
        OpenLevel(1);
        break;
    case -1:
        GuideManager::instance().SetGuideLineOver(GamePalyType::VideoPokers);
        canChangePage = true;
        break;
    default:
        break;
    }
}

int VideoPokerTypeSelect::GetNowStartLevel(int page) {
    // The result is the number of levels before the page, so page 3 gives 16; pages below 1 are
    // treated as page 1.
    return page <= 1 ? 0 : CatalogueRoom::levelsPerPage * (page - 1);
}

void VideoPokerTypeSelect::InitCard() {
    engine::Object* list = _levelList.Get();
    if (list == nullptr) {
        return;
    }
    for (const auto& page : list->Children()) {
        // Templates and pooled pages are inactive, so only pages on show lose their covers;
        // CreatePage sets up a pooled page's tiles again before it is shown.
        if (!page->ActiveSelf()) {
            continue;
        }
        for (const auto& tile : page->Children()) {
            if (engine::Object* lock = tile->Find("back")) {
                lock->SetActive(false);
            }
        }
    }
}

int VideoPokerTypeSelect::GetNowIndexByType(int index) {
    // The table is read with index - 1, so index 1 gives 7 and index 8 gives 10. An index outside
    // 1 to 8 skips the table and comes back unchanged, while for MultiSpritePukers index 4 becomes
    // 20.
    static constexpr std::array<int, 8> multiPukerRooms{7, 8, 1, 4, 2, 9, 3, 10};
    if (GameTypeMannager::gamePlayType == GamePalyType::MultiPukers && index >= 1 && index <= 8) {
        return multiPukerRooms[static_cast<std::size_t>(index - 1)];
    }
    if (GameTypeMannager::gamePlayType == GamePalyType::MultiSpritePukers) {
        return index + 16;
    }
    return index;
}
