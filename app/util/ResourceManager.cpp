/*
 * Warns about a missing template and stays silent for every other resource kind.
 */
#include "app/util/ResourceManager.h"

#include <spdlog/spdlog.h>

void ResourceManager::ReportMissing(engine::ResourceKind kind, std::string_view assetname) {
    if (kind == engine::ResourceKind::Template) {
        spdlog::warn("Template {} is missing", assetname);
    }
}
