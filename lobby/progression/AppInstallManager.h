#pragma once

#include "app/data/PrefsKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lobby/progression/AppItem.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Tracks which of a list of other applications are installed, when each was first seen and
// whether one that went away may still come back as the same install. The store holds
// "package$ticks" entries joined by "&"; a package name holding either separator is refused.
class AppInstallManager final : public engine::Component {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view objectName = "[AppInstallManager]";
    static constexpr char splite = '&';
    static constexpr char splite2 = '$';

    static AppInstallManager& instance();

    int m_ReinstallTime = 7;
    static constexpr std::string_view appInstallInfoDataKey = PrefsKeys::appInstallInfoData.name;
    // The stored text, empty when there is none.
    static std::string appInstallInfoData() { return PrefsKeys::appInstallInfoData.Get(); }
    static void appInstallInfoData(std::string_view text) { PrefsKeys::appInstallInfoData.Set(text); }

    // One record per package, in the given order.
    std::vector<AppItem> GetAppInstallState(std::span<const std::string> appPackages);
    std::optional<AppItem> GetItemInfoByPackage(std::string_view package);
    void UpdateItemInfo(const AppItem* item);
    // True for an empty or unreadable time and for one more than the reinstall period ago.
    bool CheckNeedReInstall(std::string_view installTime) const;

    // None for an empty text; pieces without "$" are skipped.
    static std::optional<Table> DecodeString(std::string_view data);
    static std::string EnCodeString(const Table* table);
    static bool IsTrackableName(std::string_view package);

private:
    void Store();

    std::optional<Table> m_AppInstallInfo;
    static inline engine::Ref<AppInstallManager> s_instance;
};
