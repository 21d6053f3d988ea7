#include "app/startup/RegisterGameComponents.h"
#include "engine/host/Program.h"

int main(int argc, char** argv) {
    engine::ProgramHooks hooks;
    hooks.registerTypes = RegisterGameComponents;
    return engine::RunProgram(argc, argv, hooks);
}
