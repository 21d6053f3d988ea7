#pragma once

// The table's mode: None outside the double-up, Double during it; Playing is never set.
enum class VPGameModeType { None = 0, Playing = 1, Double = 2 };
