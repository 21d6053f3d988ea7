/*
 * Turns one JSON text from the native layer into a NativeMessage without throwing. The size is
 * checked before the parser runs, so an oversized text costs no parsing, and the root must be an
 * object before its members are looked up. The helpers then read each member on its own, so one
 * bad member falls back to its default while the rest of the message survives.
 */
#include "monetisation/NativeMessage.h"

#include "engine/json/Json.h"

#include <limits>
#include <spdlog/spdlog.h>

namespace {

using engine::Json;

std::string ShortText(const Json::Value& root, const char* key, std::size_t maxBytes) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_string()) {
        return {};
    }
    const auto& text = found->get_ref<const std::string&>();
    // An overlong text reads empty instead of being cut: with a limit of 64, a text of 64 bytes is
    // kept whole and one of 65 gives an empty string.
    return text.size() <= maxBytes ? text : std::string();
}

int Code(const Json::Value& root) {
    const auto found = root.find("code");
    if (found == root.end() || !found->is_number_integer()) {
        return -1;
    }
    // Non-negative integers are stored as unsigned and negative ones as signed, so each kind is
    // range-checked in its own type before narrowing: 2147483648 does not fit a 32-bit int and
    // gives -1.
    if (found->is_number_unsigned()) {
        const auto code = found->get<std::uint64_t>();
        return code <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(code)
                                                                                   : -1;
    }
    const auto code = found->get<std::int64_t>();
    return code >= std::numeric_limits<int>::min() && code <= std::numeric_limits<int>::max()
               ? static_cast<int>(code)
               : -1;
}

} // namespace

std::optional<NativeMessage> NativeMessage::Parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.size() > maxTextBytes) {
        spdlog::warn("Native message of {} bytes dropped: more than {}", text.size(), maxTextBytes);
        return std::nullopt;
    }
    const auto root = Json::Parse(text, "Native message", "it is dropped");
    if (!root) {
        return std::nullopt;
    }
    if (!root->is_object()) {
        spdlog::warn("Native message dropped: not a JSON object");
        return std::nullopt;
    }
    NativeMessage message;
    message.tag = ShortText(*root, "tag", maxTagBytes);
    message.code = Code(*root);
    message.data = ShortText(*root, "data", maxDataBytes);
    message.orderId = ShortText(*root, "orderId", maxOrderIdBytes);
    return message;
}
