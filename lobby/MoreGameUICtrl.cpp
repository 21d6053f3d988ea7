/*
 * Runs a popup of icons that each open a store link from the settings. Start finds the parts,
 * builds the icons, scales the content in and schedules ShowIcons to reveal the list after a
 * delay. An icon and its link are tied only by their index, from InitUI through to OnClickIcon.
 * Closing plays the scaling backwards and takes the popup down once that time has passed.
 */
#include "lobby/MoreGameUICtrl.h"

#include "app/effects/JianBianInterCtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppLinks.h"
#include "app/startup/AppSettings.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "engine/host/Engine.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyParts.h"

#include <spdlog/spdlog.h>

const std::vector<std::string>& MoreGameUICtrl::_iconMarketPaths() {
    return AppSettings::Current().moreGamesUrls;
}

void MoreGameUICtrl::DescribeFields(engine::FieldList<MoreGameUICtrl>& fields) {
    fields.Field("iconTemplate", &MoreGameUICtrl::iconTemplate);
}

void MoreGameUICtrl::Start() {
    _content = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content"));
    _iconList =
        engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/IconList/Viewport/Content"));
    LobbyParts::Bind(Owner(), "Content/Close", engine::Callback<>::Bind(this, &MoreGameUICtrl::OnClickClose));
    InitUI();
    JianBianInterCtrl::JianBianByScale(_content.Get(), {0, 0, 0}, {1, 1, 1}, scaleSeconds, {});
    // Hidden only after InitUI has filled it; ShowIcons turns it on again.
    engine::SetActive(_iconList, false);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MoreGameUICtrl::ShowIcons),
                                      showIconsDelay);
}

void MoreGameUICtrl::InitUI() {
    engine::Object* list = _iconList.Get();
    // The first child is taken before any copy joins the list. The copies are made from
    // iconTemplate, so this child only has to exist and is hidden at the end.
    engine::Object* temp = list != nullptr ? list->Child(0) : nullptr;
    if (temp == nullptr || !iconTemplate) {
        spdlog::error("More-games popup {} has no icon to copy", Owner().Path());
        return;
    }
    for (int i = 0; i < iconCount; ++i) {
        engine::Object* icon = engine::Engine::Current().Instantiate(*iconTemplate, list);
        // Picture names count from 1 and links from 0: the first icon shows "icon1" and opens link
        // 0.
        const std::string sprite = std::string(_iconPath) + "icon" + std::to_string(i + 1);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->sprite = ResourceManager::instance().LoadAsset<engine::Sprite>("", sprite);
        }
        if (auto* button = icon->GetComponent<engine::Button>()) {
            // The index is captured by value, so each button keeps its own number after the loop
            // moves on.
            button->onClick.Subscribe(engine::Callback<>::Closure(this, [this, i] { OnClickIcon(i); }));
        }
    }
    temp->SetActive(false);
}

void MoreGameUICtrl::ShowIcons() {
    engine::SetActive(_iconList, true);
    if (engine::Object* list = _iconList.Get()) {
        list->SetLocalPosition({0, 0});
    }
}

void MoreGameUICtrl::OnClickIcon(int index) {
    const auto& links = _iconMarketPaths();
    // The number of icons is fixed apart from the settings, so a short list leaves the last icons
    // without a link. The warning counts from 1 like the pictures: index 4 is reported as icon 5.
    if (index < 0 || index >= static_cast<int>(links.size())) {
        spdlog::warn("More-games icon {} has no store link in the settings", index + 1);
        return;
    }
    AppLinks::OpenURL(links[static_cast<std::size_t>(index)]);
}

void MoreGameUICtrl::OnClickClose() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    CloseUI();
}

void MoreGameUICtrl::CloseUI() {
    JianBianInterCtrl::JianBianByScale(_content.Get(), {1, 1, 1}, {0, 0, 0}, scaleSeconds, {});
    // The delay equals the length of the shrinking, so the popup is not closed before the
    // animation has had its time.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MoreGameUICtrl::CloseSelf),
                                      scaleSeconds);
}

void MoreGameUICtrl::CloseSelf() {
    UIManager::instance().Close(UIType::VideoPukerMoreGames, true, false);
}
