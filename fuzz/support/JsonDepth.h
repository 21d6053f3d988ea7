#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz {

// How deep arrays and objects nest in a JSON text, counting only brackets outside strings. It
// reads any bytes, JSON or not.
std::size_t JsonDepth(std::string_view text);

// Until the readers refuse deeper texts themselves, the template harnesses skip them: their
// error messages would still overflow the stack on one.
inline constexpr std::size_t maxTemplateDepth = 512;

} // namespace fuzz
