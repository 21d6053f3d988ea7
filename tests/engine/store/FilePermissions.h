#pragma once

#include <functional>

namespace engine::testing {

// Runs work on a thread that holds to file permissions even when the tests run as the
// superuser (its rights to pass them are dropped), so a file the player cannot write means the
// same there. Returns false, without running work, when permissions still do not hold.
bool RunHoldingToFilePermissions(const std::function<void()>& work);

} // namespace engine::testing
