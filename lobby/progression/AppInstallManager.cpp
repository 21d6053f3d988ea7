/*
 * Keeps a table of package names and first-seen times, saved as one text value, and compares it
 * with what the platform reports on each query. A query looks the package up, which loads the
 * table on demand, works out the new state and hands the record to UpdateItemInfo, which changes
 * the table and saves it. The table has no state column: an entry reads back as Installed, and a
 * package without one counts as never seen.
 */
#include "lobby/progression/AppInstallManager.h"

#include "app/data/TickText.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/log/LogExcerpt.h"
#include "monetisation/SDKManager.h"

#include <spdlog/spdlog.h>

#include <chrono>

// Creates the tracker on a scene object of its own whenever the reference yields none. A new
// tracker has no table loaded and reads the store again.
AppInstallManager& AppInstallManager::instance() {
    if (AppInstallManager* live = s_instance.Get()) {
        return *live;
    }
    engine::Object* host = engine::Engine::Current().GetScene().CreateObject(std::string(objectName));
    auto* tracker = host->AddComponent<AppInstallManager>();
    s_instance = engine::Ref<AppInstallManager>(tracker);
    return *tracker;
}

bool AppInstallManager::IsTrackableName(std::string_view package) {
    return package.find(splite) == std::string_view::npos && package.find(splite2) == std::string_view::npos;
}

std::vector<AppItem> AppInstallManager::GetAppInstallState(std::span<const std::string> appPackages) {
    std::vector<AppItem> items;
    items.reserve(appPackages.size());
    for (const std::string& package : appPackages) {
        if (!IsTrackableName(package)) {
            spdlog::warn("Installed apps: the package name \"{}\" holds a separator; not tracked",
                         engine::LogExcerpt(package));
            // A refused name still gets a record, in state None, so that results line up with the
            // given packages.
            items.emplace_back("", package);
            continue;
        }
        AppItem item = GetItemInfoByPackage(package).value_or(AppItem("", package));
        const bool installed = SDKManager::instance().IsInstallApp(package);
        // A looked-up record is Installed, so this branch is for packages without an entry. That
        // makes the reward flag a one-time signal per tracked install; it is not stored.
        if (installed && item.state != AppItemState::Installed) {
            item.state = AppItemState::Installed;
            item.lastInstallTime = TickText::Format(TickText::Now());
            item.isReward = true;
        } else if (!installed && item.state == AppItemState::Installed) {
            // The period runs from the first sighting, not from the removal. Found missing after 3
            // days, the app is Delted and keeps its entry, so its return keeps the old time and
            // brings no reward; after 8 days it is None, the entry goes, and a return counts as
            // new.
            item.state = CheckNeedReInstall(item.lastInstallTime) ? AppItemState::None : AppItemState::Delted;
        }
        UpdateItemInfo(&item);
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<AppItem> AppInstallManager::GetItemInfoByPackage(std::string_view package) {
    if (!m_AppInstallInfo) {
        // An empty store leaves the table unset, so lookups decode again until UpdateItemInfo
        // creates one.
        m_AppInstallInfo = DecodeString(appInstallInfoData());
        if (!m_AppInstallInfo) {
            return std::nullopt;
        }
    }
    const auto found = m_AppInstallInfo->find(package);
    if (found == m_AppInstallInfo->end()) {
        return std::nullopt;
    }
    AppItem item("", std::string(package));
    item.lastInstallTime = found->second;
    item.state = AppItemState::Installed;
    return item;
}

void AppInstallManager::UpdateItemInfo(const AppItem* item) {
    if (item == nullptr) {
        return;
    }
    if (!m_AppInstallInfo) {
        m_AppInstallInfo.emplace();
    }
    // Delted matches neither branch, which is what keeps the entry for a possible return.
    if (item->state == AppItemState::None) {
        const auto found = m_AppInstallInfo->find(item->pakageName);
        if (found == m_AppInstallInfo->end()) {
            return;
        }
        m_AppInstallInfo->erase(found);
        Store();
    } else if (item->state == AppItemState::Installed) {
        if (!IsTrackableName(item->pakageName)) {
            return;
        }
        m_AppInstallInfo->insert_or_assign(item->pakageName, item->lastInstallTime);
        Store();
    }
}

void AppInstallManager::Store() {
    const std::string text = EnCodeString(&*m_AppInstallInfo);
    appInstallInfoData(text);
    spdlog::info("appInstallInfoData content : {}", engine::LogExcerpt(text));
}

bool AppInstallManager::CheckNeedReInstall(std::string_view installTime) const {
    const auto installed = TickText::Parse(installTime);
    if (!installed) {
        return true;
    }
    const auto since = TickText::Now() - *installed;
    const double days = std::chrono::duration<double, std::ratio<86400>>(TickText::Span(since)).count();
    // Fractions count and the limit is strict: with a period of 7, exactly 7 days is still the
    // same install, 7.1 is not.
    return days > m_ReinstallTime;
}

std::optional<AppInstallManager::Table> AppInstallManager::DecodeString(std::string_view data) {
    if (data.empty()) {
        return std::nullopt;
    }
    Table table;
    for (std::size_t start = 0; start <= data.size();) {
        const std::size_t end = std::min(data.find(splite, start), data.size());
        const std::string_view piece = data.substr(start, end - start);
        // Stepping past the separator also ends the loop: in "a$1&b$2" the last piece ends at 7,
        // so start becomes 8, beyond the length.
        start = end + 1;
        const std::size_t mark = piece.find(splite2);
        if (mark != std::string_view::npos) {
            const std::string_view value = piece.substr(mark + 1);
            // Text after a second "$" is dropped, so "a$1$x" gives a the time 1. For a repeated
            // package the later entry wins.
            table.insert_or_assign(std::string(piece.substr(0, mark)),
                                   std::string(value.substr(0, value.find(splite2))));
        } else if (!piece.empty()) {
            spdlog::warn("Installed apps: a stored entry without \"$\" is skipped");
        }
    }
    return table;
}

std::string AppInstallManager::EnCodeString(const Table* table) {
    std::string text;
    if (table == nullptr) {
        return text;
    }
    for (const auto& [package, time] : *table) {
        text += package;
        text += splite2;
        text += time;
        text += splite;
    }
    if (!text.empty()) {
        // Each entry ends with a separator; removing the last one leaves "a$1&b$2" for two
        // packages.
        text.pop_back();
    }
    return text;
}
