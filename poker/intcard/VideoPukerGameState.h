#pragma once

// Where a round of the older video poker screens stands; Playing is never set.
enum class VideoPukerGameState { None = 0, Playing = 1, Double = 2 };
