#pragma once

#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine::testing {

// This test program, started again as a child process that plays one role on a store folder.
// Writer commits frame after frame until it is killed; Probe opens the store once and exits
// with the PreferenceStoreStatus as its exit status. Racer opens at a signal, as a copy of the
// game started at the same instant as another would, and holds what it opened until released.
enum class StoreChildRole { Writer, Probe, Racer };

pid_t StartStoreChild(StoreChildRole role, const std::filesystem::path& folder);
// Waits until a writer has committed its first frame, so a kill lands among its commits
// however slowly the child starts (a sanitizer build starts slowly). False on a time-out.
bool WaitForWriterToCommit(const std::filesystem::path& folder);
// Waits for the child; the raw waitpid status.
int WaitForStoreChild(pid_t child);
// Starts a probe and returns what its open reported.
PreferenceStoreStatus ProbeStoreFromAnotherProcess(const std::filesystem::path& folder);
// Starts racers on one folder and lets them open at once; once all but one have finished, the
// last is released. What each open reported, in the order they finished.
std::vector<PreferenceStoreStatus> RaceOpeners(const std::filesystem::path& folder, int racers);

// The values the writer sets in a frame; frame 0 is the store before any frame.
void WriteFrame(PreferenceStore& store, int frame);
// Empty when the store holds exactly the values of that frame, else the first difference.
std::string DifferenceFromFrame(const PreferenceStore& store, int frame);

} // namespace engine::testing
