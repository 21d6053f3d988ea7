#pragma once

#include <string>
#include <string_view>

// The key of a screen template: a group name and a template path, both spelt as the resource
// index spells paths (lower case, forward slashes).
// The screen manager looks screens up by their concatenation.
struct GameAsset {
    std::string assetName;
    std::string prefabName;

    GameAsset(std::string_view group, std::string_view path);

    std::string Key() const { return assetName + prefabName; }
};
