#include "game/GameSetup.h"
#include "engine/host/Program.h"

int main(int argc, char** argv) {
    return engine::RunProgram(argc, argv, GameProgramHooks());
}
