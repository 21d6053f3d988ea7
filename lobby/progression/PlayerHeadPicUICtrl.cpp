/*
 * Lets the player pick a head picture, stores the matching index and hands the sprite to the
 * opener. A built-in picture is loaded directly; a photo goes through the native layer and then
 * the sprite loader, each answering through a callback. Both routes meet in Choose, which reports
 * the sprite and then closes. CloseUI sets the closing flag, and from then on choices and photo
 * replies are dropped while the shrink animation runs.
 */
#include "lobby/progression/PlayerHeadPicUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/JianBianInterCtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConst.h"
#include "app/util/ResourceManager.h"
#include "app/util/SchudleManger.h"
#include "app/util/WWWResouceMannager.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyParts.h"
#include "monetisation/SDKManager.h"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>

void PlayerHeadPicUICtrl::SelectHeadPic(SelectCallback callback) {
    UIManager::instance().OpenUI(
        &UIType::PlayerHeadPicUI, "PlayerHeadPicUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [callback](engine::Object* screen) {
            // The opener's callback is placed on the component only when the screen is delivered;
            // a screen without the component is ignored.
            if (auto* chooser = screen->GetComponent<PlayerHeadPicUICtrl>()) {
                chooser->_onSelectHeadPic = callback;
            }
        }));
}

std::string_view PlayerHeadPicUICtrl::GetCustomHeadImgName() {
    return PlayerGlobalData::headPicTempImageName;
}

void PlayerHeadPicUICtrl::Awake() {
    const engine::Object& root = Owner();
    _content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    _headPicList =
        engine::Ref<engine::Object>(engine::RequireChild(root, "Content/HeadPicList/Viewport/Content"));
    LobbyParts::Bind(root, "Content/UpLoad",
                     engine::Callback<>::Bind(this, &PlayerHeadPicUICtrl::OnClickUpLoadButton));
    LobbyParts::Bind(root, "Content/CloseButton",
                     engine::Callback<>::Bind(this, &PlayerHeadPicUICtrl::OnClickClose));
    JianBianInterCtrl::JianBianByScale(_content.Get(), Vector3{0, 0, 0}, Vector3{1, 1, 1}, scaleSeconds, {});
    // The list stays hidden while the content grows. ShowList is due 0.4 seconds after Start, a
    // little longer than the 0.3 seconds of the animation.
    if (engine::Object* list = _headPicList.Get()) {
        list->SetActive(false);
    }
    BindPictures();
}

void PlayerHeadPicUICtrl::BindPictures() {
    engine::Object* list = _headPicList.Get();
    if (list == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < list->ChildCount(); ++index) {
        auto* button = list->Child(index)->GetComponent<engine::Button>();
        if (button == nullptr) {
            spdlog::error("{}: picture {} has no button", list->Path(), index);
            continue;
        }
        // The child's position decides which picture file OnClickHeadPic loads, so the children
        // must stay in the order of the numbered files. A child without a button keeps its number.
        button->onClick.Subscribe(
            engine::Callback<>::Closure(this, [this, index] { OnClickHeadPic(static_cast<int>(index)); }));
    }
}

void PlayerHeadPicUICtrl::Start() {
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PlayerHeadPicUICtrl::ShowList),
                                      showListDelay);
}

void PlayerHeadPicUICtrl::ShowList() {
    engine::Object* list = _headPicList.Get();
    if (list == nullptr) {
        return;
    }
    list->SetActive(true);
    // Back to the list's start: the content where the template places it.
    if (engine::RectTransform* rect = list->Rect()) {
        rect->anchoredPosition = {0, 0};
    }
    if (engine::Object* view = engine::RequireChild(Owner(), "Content/HeadPicList")) {
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) {
            // A scroll still in motion would carry the content away from the position just set.
            scroll->StopMovement();
        }
    }
}

void PlayerHeadPicUICtrl::OnClickHeadPic(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // During the closing animation the buttons still click audibly but must not change the stored
    // choice.
    if (closing) {
        return;
    }
    // Files and stored indices count from 1: the third picture has index 2, is stored as "3" and
    // loads the path ending in 3.
    const std::string choice = std::to_string(index + 1);
    PlayerGlobalData::playerUseHeadPicIndex(choice);
    // The shared sprite belongs to the former choice. It is only cleared here; the new one travels
    // through the callback.
    PlayerGlobalData::headPicSprite->reset();
    Choose(ResourceManager::instance().LoadAsset<engine::Sprite>(
        "", std::string(PlayerGlobalData::playerHeadPicPath) + choice));
}

void PlayerHeadPicUICtrl::OnClickUpLoadButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    DoTakePhoto();
}

void PlayerHeadPicUICtrl::OnClickUpLoadButtonOld() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PlayerHeadPicUICtrl::DoTakePhoto), 0.2);
}

void PlayerHeadPicUICtrl::DoTakePhoto() {
    if (closing) {
        return;
    }
    const std::string path = AppConst::persistentDataPath() + std::string(GetCustomHeadImgName());
    // Bound to this chooser: a reply after it has closed reaches nobody.
    SDKManager::instance().TakePhoto(
        photoKind, path, SDKManager::PhotoCallback::Bind(this, &PlayerHeadPicUICtrl::OnPhotoTaken));
}

// A failed or late photo ends here without touching the stored index, so the former picture stays
// chosen.
void PlayerHeadPicUICtrl::OnPhotoTaken(bool written) {
    if (!written || closing) {
        return;
    }
    const auto address = PlayerGlobalData::HeadPicPhotoAddress();
    if (!address) {
        return;
    }
    // The new photo has the old one's address; the cache would hand back the old picture.
    WWWResouceMannager::instance().Clearm_AllLoaedSprite();
    // Loading continues in OnPhotoLoaded, and the choice is stored only there, once the file has
    // proved readable.
    WWWResouceMannager::instance().LoadSprite(
        *address, WWWResouceMannager::SpriteCallback::Bind(this, &PlayerHeadPicUICtrl::OnPhotoLoaded));
}

void PlayerHeadPicUICtrl::OnPhotoLoaded(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!sprite) {
        spdlog::warn("The new photo could not be read; the head picture stays");
        return;
    }
    if (closing) {
        return;
    }
    PlayerGlobalData::headPicSprite->reset();
    // Stored after both checks, because "-1" refers to the custom photo and would otherwise
    // replace a working choice with one that could not be read.
    PlayerGlobalData::playerUseHeadPicIndex(photoIndex);
    Choose(sprite);
}

void PlayerHeadPicUICtrl::Choose(const std::shared_ptr<const engine::Sprite>& sprite) {
    // The member is emptied before the call, so even a handler that leads back here cannot be told
    // twice. Reporting comes before CloseUI, while the chooser is still open.
    std::exchange(_onSelectHeadPic, {}).Invoke(sprite);
    CloseUI();
}

void PlayerHeadPicUICtrl::OnClickClose() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    CloseUI();
}

// Choosing and the close button both end here. The flag lets only the first call through, so one
// shrink and one delayed close are started.
void PlayerHeadPicUICtrl::CloseUI() {
    if (closing) {
        return;
    }
    closing = true;
    JianBianInterCtrl::JianBianByScale(_content.Get(), Vector3{1, 1, 1}, Vector3{0, 0, 0}, scaleSeconds, {});
    // Removal waits as long as the shrink takes; closing at once would cut the animation off.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PlayerHeadPicUICtrl::CloseSelf),
                                      scaleSeconds);
}

void PlayerHeadPicUICtrl::CloseSelf() {
    UIManager::instance().Close(UIType::PlayerHeadPicUI);
}
