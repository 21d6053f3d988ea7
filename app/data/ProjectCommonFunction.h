#pragma once

#include "engine/callback/Callback.h"

// The custom head-picture entry of the profile. The picture itself comes from the native
// layer; this entry only names where it would be kept.
class ProjectCommonFunction final {
public:
    ProjectCommonFunction() = delete;

    // Names the temporary picture and stops there: the callback is never called.
    static void CoustomHeadPic(const engine::Callback<bool>& callback);
};
