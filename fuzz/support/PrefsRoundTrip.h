#pragma once

#include <filesystem>

namespace fuzz {

// What a saved game must keep, whatever the file held: the store opens, moving a damaged file
// aside as it was found (or, failing for another reason, leaves it as it was); what it read
// stays readable after a reopen, and what the game writes over it reads back after a reopen.
void CheckStoreKeepsItsValues(const std::filesystem::path& dataFolder);

} // namespace fuzz
