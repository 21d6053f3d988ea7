#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"

namespace engine {
class Animation;
class Button;
class Object;
} // namespace engine

// The video poker line's second step: a frame and an arrow over room tile 1 of the catalogue,
// and the step's button over the tile, which opens the room.
class VPGuide_2 final : public ChildOptiInfo {
public:
    static constexpr int order = 1;

    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Button> button;

    void StartChildHint() override;
    void OnClickButton();

protected:
    // The catalogue may still be easing to its first page: the frame follows the tile.
    void Update() override;

private:
    // Frames the tile; without a catalogue or a tile the frame and arrow are hidden.
    void FrameTile();

    engine::Ref<engine::Object> hight;
    engine::Ref<engine::Object> arrow;
};
