#pragma once

#include "app/guide/ITouristGuide.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "lobby/catalogue/LevelPage.h"

#include <memory>
#include <vector>

namespace engine {
class ScrollRect;
class ScrollSnap;
struct Template;
} // namespace engine

// The lobby's catalogue of video poker rooms: 8 picture tiles to a page on a horizontal page
// list. It locks the VIP rooms for a player without VIP status, keeps the page and the scroll
// position between visits, opens the table in the room chosen and hosts the first two steps of
// the video poker tutorial.
class LevelMapUICtrl final : public engine::Component, public ITouristGuide {
public:
    static constexpr double storeDelay = 0.03;
    static constexpr double restoreDelay = 0.1;

    // The catalogue now shown; empty once it is destroyed.
    static inline engine::Ref<LevelMapUICtrl> instance;
    static inline bool needShowLevelAni = true;

    engine::Ref<engine::ScrollSnap> levelListSnap;
    engine::Ref<engine::ScrollRect> _levelListScrollRect;
    // The hidden page under "Content/GameSelect"; copies are made from the template it stands for.
    engine::Ref<engine::Object> pagePrefab;
    std::shared_ptr<const engine::Template> pageTemplate;
    std::vector<LevelPage> currentLevelPage;
    // Kept for the tutorial; the page list stays scrollable whatever it says.
    bool canChangePage = true;
    bool isAnimationing = false;

    static void DescribeFields(engine::FieldList<LevelMapUICtrl>& fields);

    // The tile of level 1, for the tutorial's highlight; none before the pages exist.
    engine::Object* GetFirstPage() const;
    void OnLevelClick(int level);
    bool CheckLevelIsOpen(int level);
    void OnBuySuccess(int level);
    void OpenGameMian();
    void StartToruiGuide();
    void StartGuide(int index) override;
    void EndGuide(int index) override;
    void OpenCanChangePage(bool open) { canChangePage = open; }

    void InitLevelMap();
    LevelPage CreatLevelPage(int pageId, int levelCount);
    void InitLevelItemData(int pageId, const LevelPage& pageItem);
    void InitLevelItem(engine::Object& tile, int level);
    // Redraws the lock covers of the pages built, for a VIP status that changed while they stand.
    void ShowLocks();

    // The stored page and scroll position, or their defaults (with a log line) when what is
    // stored cannot be one.
    static int StoredPage();
    static float StoredPosition();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPageChanged(int page);
    void StorePage(int page);
    void RestorePosition();
    float ScrollPosition() const;
};
