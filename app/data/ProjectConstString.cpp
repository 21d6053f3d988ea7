/*
 * Appends a fixed folder to the temp directory; the trailing slash lets a file name follow
 * directly.
 */
#include "app/data/ProjectConstString.h"

#include "app/startup/AppConst.h"

std::string ProjectConstString::gameTempTextureDir() {
    return AppConst::TempDir() + "GameTempTexturePath/";
}
