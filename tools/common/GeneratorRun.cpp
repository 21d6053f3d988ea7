/*
 * Runs an asset generator from its command line: the arguments fill a GeneratorOptions, the chosen
 * body is looked up by kind, and its outcome becomes a log line and an exit status. The status is
 * 0 on success, 1 when the body throws a std::exception and 2 when the command line is refused, in
 * which case no body has run.
 */
#include "tools/common/GeneratorRun.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <exception>
#include <string>

namespace tools {

namespace {

// Every option takes one value. Parsed by hand: the usual command-line library would more
// than double the time it takes to build these tools, and the build runs them every time.
bool ParseOptions(int argc, char** argv, GeneratorOptions& options, std::string& problem) {
    // The map points into the caller's options, so a match writes straight to the right field;
    // --kind is a string and is handled apart.
    const std::map<std::string, std::filesystem::path*> paths{{"--out", &options.out},
                                                              {"--font", &options.regularFont},
                                                              {"--bold-font", &options.boldFont},
                                                              {"--in", &options.in}};
    // A value is taken as it stands, even when it looks like a flag: "--out --in x" stores --in as
    // the output folder and then reports no value after x.
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            problem = "no value after " + flag;
            return false;
        }
        if (flag == "--kind") {
            options.kind = argv[i + 1];
        } else if (const auto path = paths.find(flag); path != paths.end()) {
            *path->second = argv[i + 1];
        } else {
            problem = "unknown option " + flag;
            return false;
        }
    }
    return true;
}

std::string KindNames(const std::map<std::string, GeneratorRun::Body>& kinds) {
    std::string names;
    for (const auto& [kind, body] : kinds) {
        names += (names.empty() ? "" : "|") + kind;
    }
    return names;
}

} // namespace

int GeneratorRun::Main(int argc, char** argv, const std::string& name,
                       const std::map<std::string, Body>& kinds) {
    GeneratorOptions options;
    if (kinds.size() == 1) {
        options.kind = kinds.begin()->first;
    }
    std::string problem;
    // Parsing must come first, as it fills the fields the other two tests read; the last test also
    // guarantees that at() below finds a body.
    if (!ParseOptions(argc, argv, options, problem) || options.out.empty() || !kinds.contains(options.kind)) {
        spdlog::error("{}: {}; usage: {} --out DIR{} [--font FILE --bold-font FILE] [--in DIR]", name,
                      problem.empty() ? "bad command line" : problem, name,
                      kinds.size() > 1 ? " --kind " + KindNames(kinds) : "");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        const int written = kinds.at(options.kind)(options);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        spdlog::info("{} {}: {} files in {:.2f} s", name, options.kind, written, took.count());
        return 0;
    } catch (const std::exception& error) {
        spdlog::error("{} {}: {}", name, options.kind, error.what());
        return 1;
    }
}

} // namespace tools
