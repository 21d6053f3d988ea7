#pragma once

#include <string>

enum class AppItemState { None = 0, Installed = 1, Delted = 2 };

// What the installed-app tracker knows of one other application.
struct AppItem final {
    AppItem(std::string appName, std::string pakageName)
        : appName(std::move(appName)), pakageName(std::move(pakageName)) {}

    std::string appName;
    std::string pakageName;
    // Decimal ticks of the local clock at which it was first seen installed; empty for none.
    std::string lastInstallTime;
    AppItemState state = AppItemState::None;
    // Set by the check that saw it installed for the first time.
    bool isReward = false;
};
