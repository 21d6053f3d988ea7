#pragma once

#include "engine/host/Engine.h"
#include "engine/host/SingleObject.h"
#include "engine/resources/ResourceIndex.h"

#include <memory>
#include <string_view>

// Loads a packaged resource (sprite, sound clip, text, template) by its path, ignoring letter
// case. A missing resource is none: quietly, except a template, whose absence is logged with its
// path because a screen then fails to open.
class ResourceManager final : public engine::SingleObject<ResourceManager> {
public:
    // The bundle name is a grouping word of the callers ("common", "GameSound"...); resources
    // live in one folder, so it selects nothing.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view /*bundleName*/, std::string_view assetname) const {
        auto asset = engine::Engine::Current().GetResources().Load<T>(assetname);
        if (!asset) {
            ReportMissing(T::resourceKind, assetname);
        }
        return asset;
    }

private:
    static void ReportMissing(engine::ResourceKind kind, std::string_view assetname);
};
