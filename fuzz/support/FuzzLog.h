#pragma once

namespace fuzz {

// Keeps a harness fast and its output readable: every log line is still formatted, so hostile
// input goes through the log's formatting too, but nothing is written. With ORVANTA_FUZZ_LOG=1
// in the environment the lines go to stderr, to follow what an input did.
void QuietLog();

} // namespace fuzz
