#pragma once

#include "engine/host/Program.h"

#include <string_view>

// Builds the game over the engine, once per run, for the program and the scene tests alike:
// registers every library's component types and connects the seams between subsystems.
void SetUpGame();

// The moment a seeded run's wall clock starts at.
inline constexpr std::string_view seededRunStart = "2026-01-01T12:00:00";

// What the program needs of the game: its names, its version, SetUpGame and what a seeded run
// draws from its seed.
engine::ProgramHooks GameProgramHooks();
