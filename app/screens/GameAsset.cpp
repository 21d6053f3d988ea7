#include "app/screens/GameAsset.h"

#include "engine/resources/ResourceIndex.h"

// The resource index's own spelling, so a screen key and its template's path agree.
GameAsset::GameAsset(std::string_view group, std::string_view path)
    : assetName(engine::ResourceIndex::Normalise(group)), prefabName(engine::ResourceIndex::Normalise(path)) {
}
