#include "engine/host/QuitSignals.h"

#include "engine/host/Engine.h"

#include <atomic>
#include <csignal>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// One per process, as the signals are; lock-free so the handler may touch it.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteSignal(int signal) {
    received.store(signal, std::memory_order_relaxed);
}

} // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep a read or a sleep from failing half-way; the loop sees the flag by
    // its next frame anyway.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int QuitSignals::Received() {
    return received.load(std::memory_order_relaxed);
}

void QuitSignals::Clear() {
    received.store(0, std::memory_order_relaxed);
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "a signal";
    }
}

void QuitSignalWatch::OnInput() {
    const int signal = QuitSignals::Received();
    if (signal != 0 && !engine.QuitRequested()) {
        spdlog::info("{} received: ending the game", QuitSignals::Name(signal));
        engine.RequestQuit();
    }
}

} // namespace engine
