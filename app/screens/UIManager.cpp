/*
 * Keeps one screen per key in a table and opens, raises, hides or destroys it. OpenUI reuses the
 * live screen of a key or instantiates its template, stores the record and passes it to ShowUI,
 * which brings the screen to the front and runs the opener's callback. Close and CloseAll either
 * leave a hidden screen in the table for the next opening or destroy it and drop its record.
 */
#include "app/screens/UIManager.h"

#include "engine/host/Engine.h"
#include "engine/resources/ComponentRegistry.h"

#include <spdlog/spdlog.h>

namespace {

void AddComponentIfMissing(engine::Object& screen, const std::string& type) {
    const auto* info = engine::ComponentRegistry::Global().Find(type);
    if (info == nullptr) {
        spdlog::warn("Unknown component type {} asked of a screen", type);
        return;
    }
    // An instance is made to learn its exact class; if the screen already has that class, the new
    // one is dropped. A component of a derived class does not count as a match.
    auto candidate = info->create();
    const engine::Component& made = *candidate;
    const auto& wanted = typeid(made);
    for (const engine::Component* existing : screen.GetComponents<engine::Component>()) {
        if (typeid(*existing) == wanted) {
            return;
        }
    }
    screen.AddComponent(std::move(candidate));
}

} // namespace

void UIManager::OpenUI(const GameAsset* asset, std::string_view type, OpenCallback callback,
                       engine::Object* parent) {
    if (asset == nullptr) {
        return;
    }
    const std::string key = asset->Key();
    UIItem record;
    if (const auto it = m_allUIItem.find(key); it != m_allUIItem.end()) {
        // Worked on as a copy and stored again by key below: enabling the screen may run code that
        // changes the table and makes the iterator invalid.
        record = it->second;
        if (!record.uiObj) {
            // The screen was destroyed elsewhere; the names in the copied record still serve to
            // load it again.
            m_allUIItem.erase(it);
        } else {
            record.uiObj->SetActive(true);
        }
    } else {
        record.budleName = asset->assetName;
        record.prefabName = asset->prefabName;
    }
    record.type = std::string(type);
    record.callBack = std::move(callback);
    record.parent = engine::Ref<engine::Object>(parent);

    if (record.uiObj) {
        UIItem& stored = m_allUIItem[key] = record;
        ShowUI(stored);
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const auto source = engine.GetResources().Load<engine::Template>(record.prefabName);
    if (!source) {
        spdlog::warn("Screen template {} is missing; nothing opens", record.prefabName);
        return;
    }
    engine::Object* under = parent != nullptr ? parent : UIRoot();
    engine::Object* screen = engine.Instantiate(*source, under);
    // A creation step may have opened this very screen meanwhile; that copy wins.
    if (const auto it = m_allUIItem.find(key); it != m_allUIItem.end() && it->second.uiObj) {
        engine.GetScene().Destroy(screen);
        // The later caller still gets its callback, run on the copy that stays.
        it->second.callBack = record.callBack;
        ShowUI(it->second);
        return;
    }
    record.uiObj = engine::Ref<engine::Object>(screen);
    UIItem& stored = m_allUIItem[key] = record;
    ShowUI(stored);
}

void UIManager::ShowUI(UIItem& item) {
    engine::Object* screen = item.uiObj.Get();
    if (screen == nullptr) {
        spdlog::info("Faile: {}", item.prefabName);
        return;
    }
    screen->SetAsLastSibling();
    if (!item.type.empty()) {
        // Added before the callback runs, so the opener can find the component on the screen.
        AddComponentIfMissing(*screen, item.type);
    }
    // Copied: the callback may open or close screens and so change the table.
    const OpenCallback callback = item.callBack;
    callback.Invoke(screen);
}

void UIManager::Close(const GameAsset& asset, bool isDestroy, bool /*isDestroyAb*/) {
    const auto it = m_allUIItem.find(asset.Key());
    if (it == m_allUIItem.end()) {
        return;
    }
    // Read before the erase, which destroys the record.
    engine::Object* screen = it->second.uiObj.Get();
    if (isDestroy) {
        m_allUIItem.erase(it);
        if (screen != nullptr) {
            engine::Engine::Current().GetScene().Destroy(screen);
        }
    } else if (screen != nullptr) {
        screen->SetActive(false);
    }
}

void UIManager::CloseAll(bool isDestroy, bool /*isDestroyAb*/) {
    for (auto& [key, item] : m_allUIItem) {
        if (engine::Object* screen = item.uiObj.Get()) {
            if (isDestroy) {
                engine::Engine::Current().GetScene().Destroy(screen);
            } else {
                screen->SetActive(false);
            }
        }
    }
    // Cleared after the loop, since erasing the current entry inside it would break the iteration.
    if (isDestroy) {
        m_allUIItem.clear();
    }
}

engine::Object* UIManager::UIRoot() {
    // An empty reference, such as after the root was destroyed, leads to a new search. If that
    // finds nothing, null is returned and the next call searches again.
    if (engine::Object* cached = m_UIRoot.Get()) {
        return cached;
    }
    engine::Object* canvas = engine::Engine::Current().GetScene().FindObject("Canvas");
    engine::Object* root = canvas != nullptr ? canvas->Find("UIRoot") : nullptr;
    m_UIRoot = engine::Ref<engine::Object>(root);
    return root;
}
