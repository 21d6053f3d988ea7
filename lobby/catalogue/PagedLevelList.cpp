/*
 * Runs the paging for a derived list, which supplies the page types, the contents and the click
 * bindings. The derived class calls InitPaging, then MeasurePositions, then InitLevel; after that
 * arrows and swipes both end in ShowPage, sharing one timer, opretionRate. A page object moves
 * from the pool or a fresh copy into _showQueue, slides in, and goes back to the pool once it has
 * slid out. The page number changes as soon as the slide starts, so _nowPage names the incoming
 * page during the movement.
 */
#include "lobby/catalogue/PagedLevelList.h"

#include "app/data/PlayerGlobalData.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Template.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyParts.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

void PagedLevelList::InitPaging(std::string_view listPath, std::string_view leftPath,
                                std::string_view rightPath) {
    _levelList = engine::Ref<engine::Object>(engine::RequireChild(Owner(), listPath));
    _leftButton =
        LobbyParts::Bind(Owner(), leftPath, engine::Callback<>::Bind(this, &PagedLevelList::ReducePage));
    _rightButton =
        LobbyParts::Bind(Owner(), rightPath, engine::Callback<>::Bind(this, &PagedLevelList::AddPage));
    // Every child present at this point is taken as a page template, so this must run before
    // FectchPageObj adds copies to the same list. Their order gives the type: child 0 is type 1.
    if (engine::Object* list = _levelList.Get()) {
        for (const auto& child : list->Children()) {
            _pageTempItems.emplace_back(child.get());
            child->SetActive(false);
        }
    }
}

void PagedLevelList::MeasurePositions() {
    const engine::Object* first = _pageTempItems.empty() ? nullptr : _pageTempItems.front().Get();
    if (first == nullptr) {
        spdlog::error("Paged list {} has no page template", Owner().Path());
        return;
    }
    _pageSize = first->RectSize();
    _pageShowPos = first->WorldPosition();
    // The rect size is in local units while the positions are in world units. With a width of 1000
    // and a rate of 0.01, pages wait 10 world units to either side of the resting place.
    const float width = _pageSize.x * PlayerGlobalData::localToWorldRate->x;
    _addShowPos = {_pageShowPos.x + width, _pageShowPos.y};
    _reduceShowPos = {_pageShowPos.x - width, _pageShowPos.y};
}

LevelPage* PagedLevelList::InitLevel() {
    LevelPage first = FectchPageObj(GetTypeByPage(_nowPage));
    engine::Object* page = first.obj.Get();
    if (page == nullptr) {
        return nullptr;
    }
    CreatePage(_nowPage, first);
    page->SetActive(true);
    page->SetWorldPosition(_pageShowPos);
    _showQueue.push_back(first);
    InitChangePageButton();
    // The pointer leads into the vector _showQueue, so it must not be kept past the next page
    // change.
    return &_showQueue.back();
}

int PagedLevelList::SwipeThreshold() {
    return static_cast<int>(engine::Screen::Size().x) / 10;
}

void PagedLevelList::Update() {
    WatchSwipe();
}

void PagedLevelList::WatchSwipe() {
    if (!canChangePage) {
        return;
    }
    opretionRate += static_cast<float>(engine::Engine::Current().GetClock().DeltaTime());
    // A press can begin only after the interval has passed, but once begun it is followed to its
    // release even if an arrow resets the timer meanwhile. The timer does not advance while
    // canChangePage is false.
    if (opretionRate < changeInterval && !_isWaitPreeUp) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        _isWaitPreeUp = true;
        _preeDowPos = engine::Input::MousePosition();
    }
    if (_isWaitPreeUp && engine::Input::GetMouseButtonUp(0)) {
        _isWaitPreeUp = false;
        opretionRate = 0;
        const float dx = engine::Input::MousePosition().x - _preeDowPos.x;
        // On a screen 1920 wide the threshold is 192, so a drag of exactly 192 does nothing and
        // one of 193 turns the page. A drag to the left gives a negative dx and leads to the next
        // page.
        if (std::abs(dx) > static_cast<float>(SwipeThreshold())) {
            ShowPage(dx < 0 ? _nowPage + 1 : _nowPage - 1);
        }
    }
}

void PagedLevelList::AddPage() {
    StepPage(1);
}

void PagedLevelList::ReducePage() {
    StepPage(-1);
}

void PagedLevelList::StepPage(int delta) {
    if ((ArrowsFollowCanChangePage() && !canChangePage) || opretionRate < changeInterval) {
        return;
    }
    opretionRate = 0;
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    ShowPage(_nowPage + delta);
}

void PagedLevelList::ShowPage(int page) {
    if (page < 1 || page > _maxPage) {
        return;
    }
    const int old = _nowPage;
    _nowPage = page;
    InitChangePageButton();
    LevelPage incoming = FectchPageObj(GetTypeByPage(page));
    engine::Object* in = incoming.obj.Get();
    if (in == nullptr) {
        return;
    }
    CreatePage(page, incoming);
    in->SetActive(true);
    std::optional<LevelPage> outgoing;
    if (!_showQueue.empty()) {
        outgoing = _showQueue.front();
        _showQueue.erase(_showQueue.begin());
    }
    _showQueue.push_back(incoming);
    // Only the direction counts, not the distance: going from page 2 to 5 is one slide from the
    // right, with no pages between.
    const bool forward = page - old >= 1;
    in->SetWorldPosition(forward ? _addShowPos : _reduceShowPos);
    engine::Tween::Move(in, _pageShowPos, slideSeconds);
    if (outgoing) {
        if (engine::Object* out = outgoing->obj.Get()) {
            engine::Tween::Move(out, forward ? _reduceShowPos : _addShowPos, slideSeconds);
        }
        // The outgoing page stays out of the pool until its slide ends; returned earlier, it could
        // be fetched and refilled while still visible. The closure holds its own copy because the
        // entry has already left _showQueue.
        SchudleManger::instance().Schudle(engine::Callback<>::Closure(this,
                                                                      [this, gone = *outgoing] {
                                                                          engine::SetActive(gone.obj, false);
                                                                          AddPageObj(gone);
                                                                      }),
                                          slideSeconds);
    }
    OnPageShown(_showQueue.back(), page);
}

void PagedLevelList::InitChangePageButton() {
    if (engine::Button* right = _rightButton.Get()) {
        right->Owner().SetActive(_nowPage < _maxPage);
    }
    if (engine::Button* left = _leftButton.Get()) {
        left->Owner().SetActive(_nowPage > 1);
    }
}

LevelPage PagedLevelList::FectchPageObj(int type) {
    // The object reference is tested as well as the type, so an entry whose object is gone is
    // passed over.
    const auto pooled =
        std::find_if(_canUsePageObj.begin(), _canUsePageObj.end(),
                     [type](const LevelPage& page) { return page.levelType == type && page.obj; });
    if (pooled != _canUsePageObj.end()) {
        LevelPage page = *pooled;
        _canUsePageObj.erase(pooled);
        return page;
    }
    const std::size_t index = static_cast<std::size_t>(type - 1);
    engine::Object* list = _levelList.Get();
    // For type 0 the unsigned index wraps to a huge value, and both the type and the size checks
    // reject it. Callers recognise the failure by the null object in the returned page.
    if (type < 1 || index >= pageTemplates.size() || !pageTemplates[index] || list == nullptr) {
        spdlog::error("Paged list {} has no template for page type {}", Owner().Path(), type);
        return {nullptr, ItemsPerPage(), type};
    }
    engine::Object* copy = engine::Engine::Current().Instantiate(*pageTemplates[index], list);
    // The copy takes over the rect of the hidden template in the list, so it has the size
    // MeasurePositions relied on if that template is the first.
    if (const engine::Object* temp = GetObjByType(type); temp != nullptr && temp->Rect() != nullptr) {
        copy->EnsureRect() = *temp->Rect();
    }
    // Each page object has a name of its own, so a path reaches exactly one.
    copy->SetName(copy->Name() + "-" + std::to_string(++pagesMade));
    LevelPage page(copy, ItemsPerPage(), type);
    // Only new copies are bound. A page from the pool keeps its subscriptions, and binding it
    // again would make one click act twice.
    AddLevelClickEvent(page);
    return page;
}

void PagedLevelList::AddPageObj(const LevelPage& obj) {
    _canUsePageObj.push_back(obj);
}

engine::Object* PagedLevelList::GetObjByType(int type) const {
    const std::size_t index = static_cast<std::size_t>(type - 1);
    return type >= 1 && index < _pageTempItems.size() ? _pageTempItems[index].Get() : nullptr;
}
