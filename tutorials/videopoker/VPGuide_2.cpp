/*
 * Keeps a frame, an arrow and a button over the first catalogue tile until the player presses that
 * button. StartChildHint binds the parts, turns the catalogue to its first page and places
 * everything once. Update then repeats FrameTile, which looks the tile up afresh, so the parts
 * follow a moving page and a tile that comes or goes.
 */
#include "tutorials/videopoker/VPGuide_2.h"

#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/catalogue/LevelMapUICtrl.h"
#include "tutorials/GuideParts.h"

#include <spdlog/spdlog.h>

namespace {

engine::Object* FirstTile() {
    LevelMapUICtrl* catalogue = LevelMapUICtrl::instance.Get();
    return catalogue != nullptr ? catalogue->GetFirstPage() : nullptr;
}

} // namespace

void VPGuide_2::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    animation = engine::Ref<engine::Animation>(Owner().GetComponent<engine::Animation>());
    if (animation) {
        GuideParts::PlayBackwards(&Owner());
    }
    button = GuideParts::Bind(Owner(), "Button", engine::Callback<>::Bind(this, &VPGuide_2::OnClickButton));
    hight = GuideParts::Child(Owner(), "Hight");
    arrow = GuideParts::Child(Owner(), "Arrow");
    // Tile 1 lies on the first page; a catalogue left on another page brings it into view.
    if (LevelMapUICtrl* catalogue = LevelMapUICtrl::instance.Get()) {
        // Page 0 is requested only from another page, so a catalogue already there is not set
        // moving.
        if (engine::ScrollSnap* pages = catalogue->levelListSnap.Get();
            pages != nullptr && pages->CurrentPage() != 0) {
            pages->GoToPage(0);
        }
    }
    // The parts are placed before the object is activated, so it does not first appear with them
    // at old positions.
    FrameTile();
    // A missing tile does not stop the step: it is still entered, and Update frames the tile if it
    // turns up later.
    if (FirstTile() == nullptr) {
        spdlog::warn("Guide step {}: no catalogue tile to frame; the step shows without its frame", order);
    }
    EnterStep();
    Owner().SetActive(true);
}

void VPGuide_2::Update() {
    FrameTile();
}

void VPGuide_2::FrameTile() {
    const engine::Object* tile = FirstTile();
    engine::SetActive(hight, tile != nullptr);
    engine::SetActive(arrow, tile != nullptr);
    if (tile == nullptr) {
        return;
    }
    engine::Object* frame = hight.Get();
    if (frame != nullptr) {
        GuideParts::CoverTarget(*frame, *tile);
    }
    if (engine::Object* pointer = arrow.Get(); pointer != nullptr && frame != nullptr) {
        // The arrow takes only its x from the frame and keeps its own height: with the frame at x
        // 120 and the arrow at (40, 450), it moves to (120, 450). The frame must therefore be
        // placed first.
        const engine::Vector2 at = pointer->WorldPosition();
        pointer->SetWorldPosition({frame->WorldPosition().x, at.y});
    }
    // This is reached only with a tile. Without one the button is not hidden, unlike the frame and
    // the arrow, but stays where it last was.
    if (engine::Button* press = button.Get()) {
        GuideParts::CoverTarget(press->Owner(), *tile);
    }
}

void VPGuide_2::OnClickButton() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    AllowStep();
    Owner().SetActive(false);
}
