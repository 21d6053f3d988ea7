#pragma once

#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace engine::testing {

// This test program, started again as a child process that plays one role on a store folder.
// Writer commits frame after frame until it is killed; Probe opens the store once and exits
// with the PreferenceStoreStatus as its exit status.
enum class StoreChildRole { Writer, Probe };

pid_t StartStoreChild(StoreChildRole role, const std::filesystem::path& folder);
// Waits until a writer has committed its first frame, so a kill lands among its commits
// however slowly the child starts (a sanitizer build starts slowly). False on a time-out.
bool WaitForWriterToCommit(const std::filesystem::path& folder);
// Waits for the child; the raw waitpid status.
int WaitForStoreChild(pid_t child);
// Starts a probe and returns what its open reported.
PreferenceStoreStatus ProbeStoreFromAnotherProcess(const std::filesystem::path& folder);

// The values the writer sets in a frame; frame 0 is the store before any frame.
void WriteFrame(PreferenceStore& store, int frame);
// Empty when the store holds exactly the values of that frame, else the first difference.
std::string DifferenceFromFrame(const PreferenceStore& store, int frame);

} // namespace engine::testing
