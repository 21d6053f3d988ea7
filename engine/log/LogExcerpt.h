#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside input (a script line, a settings value) as it is quoted in a log line: cut to a
// readable length, saying how long it was, so one huge input neither floods the log nor makes
// the line unreadable. Short input is returned as it is.
std::string LogExcerpt(std::string_view input);

// The most bytes of the input an excerpt keeps.
inline constexpr std::size_t logExcerptLength = 120;

} // namespace engine
