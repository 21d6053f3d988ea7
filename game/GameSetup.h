#pragma once

#include "engine/host/Program.h"

// Builds the game over the engine, once per run, for the program and the scene tests alike:
// registers every library's component types and connects the seams between subsystems.
void SetUpGame();

// What the program needs of the game: its names, its version and SetUpGame.
engine::ProgramHooks GameProgramHooks();
