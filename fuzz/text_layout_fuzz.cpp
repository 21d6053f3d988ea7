// Text as the screens show it, from a template, a stored name or a typed input: walked as UTF-8
// by the engine's own reader, then (after the first byte, which chooses how) laid out with the
// game's font and drawn.
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/text/Utf8.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"

#include <algorithm>
#include <memory>

namespace {

using engine::Utf8;

void CheckWalk(std::string_view text) {
    const std::u32string decoded = Utf8::Decode(text);
    const std::size_t length = Utf8::Length(text);
    fuzz::Require(decoded.size() == length, "decoding gives one code point for each the text counts");
    std::size_t offset = 0;
    for (std::size_t count = 0; offset < text.size(); ++count) {
        const std::size_t step = Utf8::SequenceLength(text, offset);
        const std::size_t before = offset;
        const char32_t codePoint = Utf8::Next(text, offset);
        fuzz::Require(step > 0 && offset == before + step, "a walk moves by the length of each sequence");
        fuzz::Require(count < length && codePoint == decoded[count], "a walk reads what decoding gives");
    }
    fuzz::Require(offset == text.size(), "a walk ends at the end of the text");
    std::string encoded;
    for (const char32_t codePoint : decoded) {
        Utf8::Append(encoded, codePoint);
    }
    fuzz::Require(Utf8::Decode(encoded) == decoded, "decoded text encodes and decodes to itself");
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, length / 2, length, length + 1}) {
        const std::string_view prefix = Utf8::Prefix(text, count);
        fuzz::Require(text.starts_with(prefix), "a prefix starts the text");
        fuzz::Require(Utf8::Length(prefix) == std::min(count, length),
                      "a prefix holds the code points asked for");
        fuzz::Require(Utf8::ByteOffset(text, count) == prefix.size(),
                      "a prefix ends at the offset of its count");
    }
}

// Drawing takes memory in proportion to the text; a screen's text, and a fuzzed input within
// libFuzzer's default length, stay far below this.
constexpr std::size_t maxDrawnBytes = 4096;

// How the text is laid out, from the input's first byte: plain or with colour tags, the wrap
// width (none, a box too narrow for any letter, a short line, a panel's line), the alignment
// and the size of the face. One layout an input keeps a run quick.
struct Layout {
    bool richText;
    std::optional<int> wrap;
    engine::TextAnchor alignment;
    int pixelSize;

    static Layout Of(std::uint8_t choice) {
        const std::optional<int> wraps[] = {std::nullopt, 1, 37, 300};
        return {(choice & 1) != 0, wraps[(choice >> 1) & 3],
                static_cast<engine::TextAnchor>(((choice >> 3) & 15) % 9), (choice & 128) != 0 ? 12 : 24};
    }
};

void Lay(std::string_view text, const Layout& how, const engine::Font& font) {
    const engine::TextLayout layout(text, font.AtSize(how.pixelSize), how.richText, how.wrap);
    fuzz::Require(layout.Size().x >= 0 && layout.Size().y >= 0, "a layout has a size");
    if (text.size() <= maxDrawnBytes) {
        layout.Render(engine::Color::White(), how.alignment);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<engine::Font> font = [] {
        fuzz::QuietLog();
        auto loaded =
            engine::Font::LoadFromFile(ORVANTA_RESOURCE_DIR "/Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans");
        fuzz::Require(loaded != nullptr, "the game's font loads");
        return loaded;
    }();
    const std::string_view text = fuzz::AsText(data, size);
    CheckWalk(text);
    if (size > 0) {
        Lay(text.substr(1), Layout::Of(data[0]), *font);
    }
    return 0;
}
