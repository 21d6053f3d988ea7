#pragma once

#include <string>
#include <string_view>

// Where a picture taken for the profile would be kept for a moment.
class ProjectConstString final {
public:
    ProjectConstString() = delete;

    static constexpr std::string_view GameTempTextureName = "temp.jpg";

    static std::string gameTempTextureDir();
};
