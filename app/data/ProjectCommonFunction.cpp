/*
 * Joins the temporary texture directory and file name into a local path that does not outlive the
 * call.
 */
#include "app/data/ProjectCommonFunction.h"

#include "app/data/ProjectConstString.h"

#include <string>

void ProjectCommonFunction::CoustomHeadPic(const engine::Callback<bool>& callback) {
    static_cast<void>(callback);
    [[maybe_unused]] const std::string path =
        ProjectConstString::gameTempTextureDir() + std::string(ProjectConstString::GameTempTextureName);
}
