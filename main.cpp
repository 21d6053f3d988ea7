/*
 * Hands the game's hooks to the engine, whose result becomes the exit code.
 */
#include "engine/host/Program.h"
#include "game/GameSetup.h"

int main(int argc, char** argv) {
    return engine::RunProgram(argc, argv, GameProgramHooks());
}
