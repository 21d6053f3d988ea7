#pragma once

#include <string>
#include <string_view>

// Resource folders of the video poker pictures and one preference key, joined by their users
// with variant names and numbers.
class AppConstString final {
public:
    AppConstString() = delete;

    static constexpr std::string_view pukerSpritePath = "Sprite/VideoPoker/Poker/";
    static constexpr std::string_view videoPukerGameTypeTitlePath = "Sprite/VideoPoker/GameTitle/";
    static constexpr std::string_view videoRulersConfigPath = "GameData/VideoPukerRuler";
    static constexpr std::string_view videoPukerGameTypeLevelSelect = "Sprite/VideoPoker/TypeSelect/";
    static constexpr std::string_view videoPukerGameMainPrefabs = "Prefabs/VideoPoker/GameMain/";
    static constexpr std::string_view videoPukerBackSpritePath = "Sprite/VideoPoker/BackSprite/";
    static constexpr std::string_view videoPukerCommonSpritePath = "Sprite/VideoPoker/Common/";

    // Prefix of the older bottom bar's draw-button sprite "draw".
    static inline std::string VPCommonSpritePath;
    static inline std::string mulitPukerNowPlayerLineCountkey = "mulitPukerNowPlayerLineCountkey";
};
