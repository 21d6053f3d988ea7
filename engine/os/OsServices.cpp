/*
 * Opens links through an outside program and passes a quit request on to the engine. A link is
 * checked first, then either recorded or handed to a child process that nobody waits for. Started
 * children stay in a list with their callbacks, and the end of each frame polls that list, so a
 * failure that shows late still reaches the caller. Refusals and failed starts are reported at
 * once instead.
 */
#include "engine/os/OsServices.h"

#include "engine/host/Engine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> openableSchemes = {"https:", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length is tested first because equal reads as many characters of text as the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsControl(char c) {
    // The cast is needed because iscntrl is undefined for negative values, which bytes above 127
    // have where char is signed.
    return std::iscntrl(static_cast<unsigned char>(c)) != 0;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

// The link as a log line can show it: control characters become '?'.
std::string Printable(std::string_view text) {
    std::string printable(text);
    std::replace_if(printable.begin(), printable.end(), IsControl, '?');
    return printable;
}

std::string Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at first, so blank text gives an empty range instead of an end
    // before its start.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isSpace).base();
    return std::string(first, last);
}

} // namespace

OsServices::OsServices(Identity identity, LinkMode linkMode)
    : identity(std::move(identity)), linkMode(linkMode), deviceModel(ReadDeviceModel(DeviceModelFile)) {}

OsServices::~OsServices() {
    // Nobody is left to tell of a failure.
    ReapFinishedLaunches();
}

bool OsServices::IsOpenableLink(std::string_view url) {
    // The scheme is case-insensitive; a control character has no place in a link and would
    // cut or bend the argument handed on.
    const bool knownScheme =
        std::any_of(openableSchemes.begin(), openableSchemes.end(), [url](std::string_view scheme) {
            // Strictly longer, so a bare "https:" with nothing after it is refused.
            return url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme);
        });
    return knownScheme && !HasControlCharacter(url);
}

bool OsServices::OpenUrl(std::string_view url, LinkFailed onFailed) {
    const auto fail = [&onFailed, url] {
        if (onFailed) {
            onFailed(std::string(url));
        }
        return false;
    };
    if (!IsOpenableLink(url)) {
        spdlog::warn("Refused to open \"{}\": only https: and mailto: links are opened", Printable(url));
        return fail();
    }
    if (linkMode == LinkMode::Record) {
        recordedLinks.emplace_back(url);
        return true;
    }
    // Launch moves onFailed away only after a successful start, so fail still has it to call when
    // the start fails.
    return Launch(std::string(url), onFailed) || fail();
}

void OsServices::UseOpener(std::string program) {
    opener = std::move(program);
    linkMode = LinkMode::Launch;
}

bool OsServices::Launch(std::string url, LinkFailed& onFailed) {
    // An argument vector, never a shell, so nothing in the link is interpreted.
    std::string program = opener;
    // The program name comes first by convention, and the null pointer marks the end of the list.
    std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp looks the program up in PATH and returns the error number itself, so errno is
    // not consulted.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        spdlog::warn("Cannot open \"{}\": starting {} failed: {}", url, program, std::strerror(error));
        return false;
    }
    spdlog::info("Opening \"{}\" with {}", url, program);
    launches.push_back({child, std::move(url), std::move(onFailed)});
    return true;
}

std::vector<OsServices::Launched> OsServices::ReapFinishedLaunches() {
    std::vector<Launched> failed;
    // An entry leaves the list once its child has been collected, so the same pid is not waited
    // for again after the system may have reused it.
    std::erase_if(launches, [&failed](Launched& launch) {
        int status = 0;
        // WNOHANG keeps the frame from blocking; a result of 0 means the child is still running.
        const pid_t reaped = waitpid(launch.child, &status, WNOHANG);
        if (reaped == 0) {
            return false;
        }
        // Reaped elsewhere (reaped < 0): its outcome is unknown, so nothing is reported.
        if (reaped > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            spdlog::warn("Cannot open \"{}\": the opener ended in failure ({} {})", launch.url,
                         WIFEXITED(status) ? "exit code" : "signal",
                         WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
            failed.push_back(std::move(launch));
        }
        return true;
    });
    return failed;
}

std::string OsServices::ReadDeviceModel(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    if (stream && std::getline(stream, line)) {
        std::string model = Trimmed(line);
        if (!model.empty()) {
            return model;
        }
    }
    return std::string(DefaultDeviceModel);
}

void OsServices::OnEndOfFrame() {
    // The failed launches have already left the member list, so a callback may call OpenUrl and
    // add a launch without disturbing this loop.
    for (const Launched& launch : ReapFinishedLaunches()) {
        if (launch.onFailed) {
            launch.onFailed(launch.url);
        }
    }
    // The flag is not cleared here: without a current engine, the request is tried again at the
    // next call.
    if (quitRequested && Engine::HasCurrent()) {
        Engine::Current().RequestQuit();
    }
}

} // namespace engine
