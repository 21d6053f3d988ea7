#pragma once

#include "app/startup/GameChannel.h"

#include <string>

// Build switches, the store channel and the tutorial test switch copied at start-up, the legal
// links of the channel and the data folders.
class AppConst final {
public:
    AppConst() = delete;

    static constexpr bool DebugMode = false;
    static constexpr bool AdIsDebugMode = false;
    static inline bool debugCloseAds = false;
    static inline bool IsAppinPurchDebugMode = false;

    // Written only by start-up, before any screen opens.
    static inline GameChannel Channel = GameChannel::Amazon;
    static inline bool TestGuide = false;

    // The configured links of the Google channel; empty text for every other channel.
    static std::string TermHttpUr();
    static std::string policyHttpUrl();

    // The data folder with a trailing "/"; empty text, with a warning, while the running engine
    // has no OS services.
    static std::string persistentDataPath();
    static std::string TempDir();
};
