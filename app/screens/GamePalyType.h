#pragma once

#include <string_view>

// The game family in play.
enum class GamePalyType {
    None = 0,
    MultiSpritePukers = 1,
    VideoPokers = 2,
    MultiPukers = 3,
    SpecialBingo = 4,
    VideoBingo = 5
};

// The member's name as written, which composite preference keys start with.
constexpr std::string_view GamePalyTypeName(GamePalyType type) {
    switch (type) {
    case GamePalyType::None:
        return "None";
    case GamePalyType::MultiSpritePukers:
        return "MultiSpritePukers";
    case GamePalyType::VideoPokers:
        return "VideoPokers";
    case GamePalyType::MultiPukers:
        return "MultiPukers";
    case GamePalyType::SpecialBingo:
        return "SpecialBingo";
    case GamePalyType::VideoBingo:
        return "VideoBingo";
    }
    return "None";
}
