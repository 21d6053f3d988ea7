#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// One built page of a paged list: its object, how many item slots it has and a type (the page
// index for the catalogue, the page template's type for the paged twins).
struct LevelPage final {
    engine::Ref<engine::Object> obj;
    int levelCount = 0;
    int levelType = 0;

    LevelPage(engine::Object* page, int count, int type) : obj(page), levelCount(count), levelType(type) {}
};
