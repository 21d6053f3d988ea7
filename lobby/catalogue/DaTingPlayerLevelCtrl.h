#pragma once

#include "engine/render/Sprite.h"
#include "lobby/catalogue/PagedLevelList.h"

#include <array>
#include <memory>

// The player's experience levels, ten to a page on seven pages, with the head picture over the
// player's own level. Levels up to the player's are open; choosing one records it for the bingo
// screens. The page last shown is kept for the rest of the run.
class DaTingPlayerLevelCtrl final : public PagedLevelList {
public:
    static constexpr int pageCount = 7;
    static constexpr int levelsPerPage = 10;
    static constexpr float headMarkerRise = 100;

    static inline engine::Ref<DaTingPlayerLevelCtrl> instance;
    // The page shown last in this run; -1 before any.
    static inline int _lastPage = -1;

    engine::Ref<engine::Object> _headPic;
    std::array<int, pageCount> _pageTypeList{1, 2, 3, 4, 5, 6, 7};
    std::array<int, 2> _pageItemCountList{10, 8};

    static void DescribeFields(engine::FieldList<DaTingPlayerLevelCtrl>& fields) { DescribePaging(fields); }

    void OnLevelClick(int index);
    static bool CheckLevelIsOpen(int level);
    void OpenLevel(int level);
    // The page and slot of the player's level; a page beyond the list means no marker.
    static int GetNowHeadPicPage();
    static int GetNowHeadPicLevel();
    void SetHeadImage(const LevelPage& pageItem, int page) const;
    void OnHeadSpriChange(const std::shared_ptr<const engine::Sprite>& sprite);
    static int GetNowStartLevel(int page);
    static int GetPageItemCountByType(int /*type*/) { return levelsPerPage; }

protected:
    void Awake() override;
    void Start() override;

    int ItemsPerPage() const override { return levelsPerPage; }
    int GetTypeByPage(int page) const override;
    void CreatePage(int page, const LevelPage& pageItem) override;
    void AddLevelClickEvent(const LevelPage& pageItem) override;
    void OnPageShown(const LevelPage& pageItem, int page) override;
    bool ArrowsFollowCanChangePage() const override { return false; }

private:
    void InitHeadPic();
    void InitNowPage();
    static void InitLevelItem(engine::Object& tile, int level);
    static bool HasHeadPage();
    engine::Object* PlayerTile(const engine::Object& page) const;
};
