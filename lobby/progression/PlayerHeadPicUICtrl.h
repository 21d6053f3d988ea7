#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

// The head-picture chooser: a list of built-in pictures and an upload button that asks the
// native layer for a photo. It stores the chosen index; the opener shows the picture. The
// choice is reported once, just before the chooser closes.
class PlayerHeadPicUICtrl final : public engine::Component {
public:
    using SelectCallback = engine::Callback<std::shared_ptr<const engine::Sprite>>;

    static constexpr float scaleSeconds = 0.3f;
    static constexpr double showListDelay = 0.4;
    static constexpr int photoKind = 2;
    // The stored index of the custom photo.
    static constexpr std::string_view photoIndex = "-1";

    static void SelectHeadPic(SelectCallback callback);
    static std::string_view GetCustomHeadImgName();

    engine::Ref<engine::Object> _headPicList;
    engine::Ref<engine::Object> _content;
    SelectCallback _onSelectHeadPic;

    void OnClickHeadPic(int index);
    void OnClickUpLoadButton();
    void OnClickUpLoadButtonOld();
    void DoTakePhoto();
    void CloseUI();

protected:
    void Awake() override;
    void Start() override;

private:
    void BindPictures();
    void ShowList();
    void OnClickClose();
    void OnPhotoTaken(bool written);
    void OnPhotoLoaded(const std::shared_ptr<const engine::Sprite>& sprite);
    void Choose(const std::shared_ptr<const engine::Sprite>& sprite);
    void CloseSelf();

    bool closing = false;
};
