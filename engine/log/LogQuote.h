#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most of a quoted value a log line shows.
constexpr std::size_t logQuoteShownBytes = 64;

// A stored or outside value as a log line quotes it: in double quotes, and when it is long, cut
// on a character boundary with its whole length given, so a huge value makes no huge line.
std::string LogQuote(std::string_view value);

} // namespace engine
