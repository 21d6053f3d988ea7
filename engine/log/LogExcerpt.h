#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most bytes of an input that a log line shows.
inline constexpr std::size_t logExcerptLength = 120;

// Outside input or a stored value as a log line shows it: cut to a readable length on a
// character boundary, saying how long it was, so one huge input neither floods the log nor
// makes the line unreadable. Short input is returned as it is.
std::string LogExcerpt(std::string_view input);

// The same, in double quotes, the length given after the closing quote.
std::string LogQuote(std::string_view value);

} // namespace engine
