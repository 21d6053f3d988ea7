#pragma once

#include "app/guide/ITouristGuide.h"
#include "lobby/catalogue/PagedLevelList.h"

#include <array>

namespace engine {
class Image;
} // namespace engine

// The older twin of the lobby's catalogue: the same rooms, gate and tutorial hooks, one page at
// a time with arrows, swipes and page dots, starting on the page of the room chosen last.
class VideoPokerTypeSelect final : public PagedLevelList, public ITouristGuide {
public:
    static constexpr double firstPointDelay = 0.1;
    static constexpr float pointMoveSeconds = 0.3f;

    std::array<int, 1> _pageTypeList{1};
    std::array<int, 1> _pageItemCountList{8};
    engine::Ref<engine::Object> _pointBack;
    engine::Ref<engine::Object> _point;
    engine::Ref<engine::Image> _headPic;

    static void DescribeFields(engine::FieldList<VideoPokerTypeSelect>& fields) { DescribePaging(fields); }

    // The stored last level (level - 1), or -1 (with a log line) when it cannot be one.
    static int StoredLastSelectLevel();

    void ShowPagePoint(int nowPage);
    void OnLevelClick(int index);
    void OpenLevel(int level);
    bool CheckLevelIsOpen(int level);
    void OnBuySuccess(int level);
    void OpenGameMian();
    void StartToruiGuide();
    void StartGuide(int index) override;
    void EndGuide(int index) override;
    void OpenCanChangePage(bool open) { canChangePage = open; }

    void OnClickBack() {}
    static int GetNowStartLevel(int page);
    static int GetPageItemCountByType(int /*type*/) { return 8; }
    void InitCard();
    static int GetNowIndexByType(int index);

protected:
    void Awake() override;
    void Start() override;

    int ItemsPerPage() const override { return 8; }
    int GetTypeByPage(int /*page*/) const override { return _pageTypeList.front(); }
    void CreatePage(int page, const LevelPage& pageItem) override;
    void AddLevelClickEvent(const LevelPage& pageItem) override;
    void OnPageShown(const LevelPage& pageItem, int page) override;

private:
    void InitData();
    void CreatePoint();
};
