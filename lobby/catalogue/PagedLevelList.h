#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "lobby/catalogue/LevelPage.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
} // namespace engine

// A list that shows one page at a time and slides pages in and out, on arrow buttons and on
// horizontal swipes anywhere on the screen, at most one change per half second. Page objects
// are copied from one template per page type and kept in a pool for reuse; pages count from 1.
class PagedLevelList : public engine::Component {
public:
    static constexpr float changeInterval = 0.5f;
    static constexpr float slideSeconds = 0.5f;

    bool canChangePage = true;
    engine::Ref<engine::Object> _levelList;
    // The page templates as they stand in the list (hidden), and the templates they stand for.
    std::vector<engine::Ref<engine::Object>> _pageTempItems;
    std::vector<std::shared_ptr<const engine::Template>> pageTemplates;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    int _maxPage = 1;
    int _nowPage = 1;
    std::vector<LevelPage> _canUsePageObj;
    std::vector<LevelPage> _showQueue;
    engine::Vector2 _pageSize;
    engine::Vector2 _pageShowPos;
    engine::Vector2 _addShowPos;
    engine::Vector2 _reduceShowPos;
    engine::Vector2 _preeDowPos;
    bool _isWaitPreeUp = false;
    // Seconds since the last page change or the last release of a watched press.
    float opretionRate = 0;

    // "pageTemplates": the templates of the page types, in type order.
    template <class T> static void DescribePaging(engine::FieldList<T>& fields) {
        fields.Custom(
            "pageTemplates", [](T& list, const engine::JsonValue& value, engine::TemplateContext& context) {
                engine::FieldReader<decltype(list.pageTemplates)>::Read(value, list.pageTemplates, context);
            });
    }

    void AddPage();
    void ReducePage();
    // Slides page `page` in; a page outside 1 to _maxPage is ignored.
    void ShowPage(int page);
    void InitChangePageButton();
    LevelPage FectchPageObj(int type);
    void AddPageObj(const LevelPage& obj);
    engine::Object* GetObjByType(int type) const;
    // The swipe that changes the page must move more than this many pixels.
    static int SwipeThreshold();

protected:
    PagedLevelList() = default;

    // Creation: finds the list and the arrows, binds the arrows, keeps and hides the templates.
    void InitPaging(std::string_view listPath, std::string_view leftPath, std::string_view rightPath);
    // When first shown: the page size and resting place, from the first template.
    void MeasurePositions();
    // The first page, at rest, with its arrows.
    LevelPage* InitLevel();
    void Update() override;

    virtual int ItemsPerPage() const = 0;
    virtual int GetTypeByPage(int page) const = 0;
    // Fills the page object for page `page`.
    virtual void CreatePage(int page, const LevelPage& pageItem) = 0;
    // Binds the slots of a newly made page object, once.
    virtual void AddLevelClickEvent(const LevelPage& pageItem) = 0;
    virtual void OnPageShown(const LevelPage& /*pageItem*/, int /*page*/) {}
    virtual bool ArrowsFollowCanChangePage() const { return true; }

private:
    void StepPage(int delta);
    void WatchSwipe();

    int pagesMade = 0;
};
