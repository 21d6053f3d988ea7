#pragma once

#include <optional>
#include <string>
#include <string_view>

// One message of the native layer, {"tag", "code", "data"} and, for store replies, "orderId".
// It is outside input: read without exceptions, oversized texts and roots that are not objects
// are dropped, a member of the wrong kind or length reads empty, and a code that is not an
// integer within int's range reads -1.
struct NativeMessage final {
    static constexpr std::size_t maxTextBytes = 16 * 1024;
    static constexpr std::size_t maxTagBytes = 64;
    static constexpr std::size_t maxDataBytes = 1024;
    static constexpr std::size_t maxOrderIdBytes = 64;

    std::string tag;
    int code = -1;
    std::string data;
    std::string orderId;

    // None, with a warning, for a text that is empty, oversized, not JSON or not an object.
    static std::optional<NativeMessage> Parse(std::string_view text);
};
