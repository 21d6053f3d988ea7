#include "engine/app/Program.h"

int main(int argc, char** argv) {
    return engine::RunProgram(argc, argv, {});
}
