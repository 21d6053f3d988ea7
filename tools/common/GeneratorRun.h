#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace tools {

// What every generator is told on its command line.
struct GeneratorOptions {
    std::filesystem::path out;         // the resource tree
    std::string kind;                  // which group of assets, for programs that make several
    std::filesystem::path regularFont; // for programs that draw text
    std::filesystem::path boldFont;
    std::filesystem::path in; // source files, for programs that convert them
};

// The shared main of the generators: parses the command line, runs the body, logs how many files
// it wrote and how long it took, and turns any failure into a log line and exit status 1, so
// that the build stops instead of shipping a partial resource tree.
class GeneratorRun final {
public:
    // A body makes one group of assets and returns the number of files written.
    using Body = std::function<int(const GeneratorOptions&)>;

    // A program of one group takes no --kind; with several, --kind picks the group to make.
    static int Main(int argc, char** argv, const std::string& name, const std::map<std::string, Body>& kinds);
};

} // namespace tools
