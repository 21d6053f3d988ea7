#pragma once

namespace engine {

// How a looping tween repeats: Restart jumps back to the start value, Yoyo plays every other
// pass backwards.
enum class LoopType { Restart, Yoyo };

} // namespace engine
