/*
 * Builds the game-texture folder path under AppConst::TempDir(), ending in a slash so that a file
 * name can follow directly.
 */
#include "app/ProjectConstString.h"

#include "app/AppConst.h"

std::string ProjectConstString::gameTempTextureDir() {
    return AppConst::TempDir() + "GameTempTexturePath/";
}
