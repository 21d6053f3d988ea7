#pragma once

#include "engine/host/Engine.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::testing {

// A resource folder in the temporary directory that a test fills with files and removes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }

    void Write(const std::string& relative, const std::string& content) const {
        const auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path path;
};

// An engine over an optional resource folder, stepped by the test at 60 frames a second.
class TestEngine {
public:
    explicit TestEngine(const std::filesystem::path& resources = {}) : engine(MakeIndex(resources)) {}

    Engine& operator*() { return engine; }
    Engine* operator->() { return &engine; }
    Scene& scene() { return engine.GetScene(); }
    void Frame(double delta = 1.0 / 60.0) { engine.Step(delta); }

private:
    static ResourceIndex MakeIndex(const std::filesystem::path& resources) {
        ResourceIndex index;
        if (!resources.empty()) {
            index.AddRoot(resources);
        }
        return index;
    }
    Engine engine;
};

} // namespace engine::testing
