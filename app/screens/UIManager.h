#pragma once

#include "app/screens/GameAsset.h"
#include "engine/callback/Callback.h"
#include "engine/core/Object.h"
#include "engine/host/SingleObject.h"

#include <map>
#include <string>
#include <string_view>

// Opens screens from their templates under the UI root, drawn above everything open so far,
// and closes them by destroying the copy. An open screen is never copied twice.
class UIManager final : public engine::SingleObject<UIManager> {
public:
    using OpenCallback = engine::Callback<engine::Object*>;

    struct UIItem {
        std::string budleName;
        std::string prefabName;
        OpenCallback callBack;
        std::string type; // registered component type to add when missing; empty for none
        engine::Ref<engine::Object> uiObj;
        engine::Ref<engine::Object> parent;
    };

    // The callback gets the screen object, within this call, when the template exists.
    void OpenUI(const GameAsset* asset, std::string_view type = {}, OpenCallback callback = {},
                engine::Object* parent = nullptr);
    void OpenUI(const GameAsset& asset, OpenCallback callback = {}) {
        OpenUI(&asset, {}, std::move(callback));
    }
    void Close(const GameAsset& asset, bool isDestroy = true, bool isDestroyAb = false);
    void CloseAll(bool isDestroy, bool isDestroyAb);

    // "Canvas/UIRoot", cached until it is destroyed.
    static engine::Object* UIRoot();

private:
    void ShowUI(UIItem& item);

    std::map<std::string, UIItem> m_allUIItem;
    static inline engine::Ref<engine::Object> m_UIRoot;
};
