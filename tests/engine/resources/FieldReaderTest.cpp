/*
 * Checks that field readers describe a wrong value by kind and size in their errors instead of
 * writing it out. Helpers build very deep or very long JSON values without a parser, a reader for
 * the type under test runs on them, and the messages gathered in a TemplateContext are compared
 * exactly. The first test expects one error per value; the clip test expects two, one for an event
 * and one for a curve.
 */
#include "engine/resources/FieldReader.h"
#include "engine/json/Json.h"

#include "engine/clip/AnimationClipReader.h"
#include "engine/clip/AnimationCurve.h"
#include "engine/resources/Template.h"
#include "engine/ui/LayoutGroup.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Lists nested `depth` deep, built without parsing, so it can be deeper than any read text.
JsonValue Nested(std::size_t depth) {
    JsonValue value = JsonValue::array();
    // Starts at 1 because the innermost empty list is the first level: Nested(1) is [] and
    // Nested(3) is [[[]]]. Each round moves the list built so far into a new one instead of
    // copying it.
    for (std::size_t level = 1; level < depth; ++level) {
        JsonValue outer = JsonValue::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

JsonValue Numbers(std::size_t count) {
    JsonValue list = JsonValue::array();
    for (std::size_t i = 0; i < count; ++i) {
        // Counting starts at 0, which is why the curve reader below reports its first bad key as
        // 0.
        list.push_back(i);
    }
    return list;
}

using Reader = std::function<void(const JsonValue&, TemplateContext&)>;

// Hides the type being read behind one signature, so that readers for different types fit in one
// table. The value read is thrown away; the tests look at the errors left in the context.
template <class V> Reader ReaderOf() {
    return [](const JsonValue& value, TemplateContext& context) {
        V out{};
        FieldReader<V>::Read(value, out, context);
    };
}

// A wrong value is reported by its kind and size: written out whole, a deep one ran out of
// stack and a long one flooded the log.
TEST(FieldReader, ReaderErrorsWroteOutTheWholeValue) {
    const JsonValue deep = Nested(100'000);
    const JsonValue longList = Numbers(100'000);
    const JsonValue deepInAnObject = {{"curves", Nested(100'000)}};
    const struct {
        const char* reader;
        Reader read;
        // Held by reference, so the table does not copy the large values; the locals above outlive
        // it.
        const JsonValue& value;
        const char* error;
    } cases[] = {
        {"int", ReaderOf<int>(), deep, "expected a number or flag, got a list of 1 element"},
        {"text", ReaderOf<std::string>(), longList, "expected a text, got a list of 100000 elements"},
        {"Vector2", ReaderOf<Vector2>(), deep, "expected [x, y], got a list of 1 element"},
        {"Vector2", ReaderOf<Vector2>(), longList, "expected [x, y], got a list of 100000 elements"},
        {"Color", ReaderOf<Color>(), deep, "expected a colour, got a list of 1 element"},
        {"Ref", ReaderOf<Ref<Object>>(), deep, "expected {\"ref\": path}, got a list of 1 element"},
        {"resource", ReaderOf<std::shared_ptr<const Template>>(), deep,
         "expected a resource path, got a list of 1 element"},
        {"list", ReaderOf<std::vector<int>>(), deepInAnObject, "expected a list, got an object of 1 member"},
        {"RectOffset", ReaderOf<RectOffset>(), deep,
         "expected [left, right, top, bottom], got a list of 1 element"},
        {"AnimationCurve", ReaderOf<AnimationCurve>(), longList,
         "expected a curve key {time, value[, inTangent, outTangent]}, got 0"},
        {"AnimationCurve", ReaderOf<AnimationCurve>(), deepInAnObject,
         "expected a curve [{\"time\": t, \"value\": v}, ...], got an object of 1 member"},
        {"AnimationClip", ReaderOf<AnimationClip>(), deep,
         "a clip expects {\"name\": text, \"curves\": [...]}, got a list of 1 element"},
    };
    for (const auto& c : cases) {
        TemplateContext context;
        c.read(c.value, context);
        // One error even for a list of 100000 wrong keys, as the curve reader stops at the first.
        ASSERT_EQ(context.errors.size(), 1U) << c.reader;
        EXPECT_EQ(context.errors.front(), c.error) << c.reader;
    }
}

JsonValue ListOf(JsonValue element) {
    JsonValue list = JsonValue::array();
    list.push_back(std::move(element));
    return list;
}

// A clip with one curve, and one event that is a long list.
JsonValue ClipWith(JsonValue curve) {
    JsonValue clip = {{"name", "Open"}};
    clip["curves"] = ListOf(std::move(curve));
    clip["events"] = ListOf(Numbers(100'000));
    return clip;
}

// The property decides what a key's value must be: localScale takes [x, y], which is what the
// message of the last clip case asks for.
JsonValue ScaleCurve(JsonValue keys) {
    JsonValue curve = {{"property", "localScale"}};
    curve["keys"] = std::move(keys);
    return curve;
}

// Each part of a clip that is not of its shape. The clip reader copies parts of the value, so
// these are long rather than deep.
TEST(FieldReader, ClipErrorsWroteOutTheWholeValue) {
    // The time is good and the value bad, so the reader accepts the key's shape and fails on the
    // value.
    JsonValue keyOfLongValue = {{"time", 0}};
    keyOfLongValue["value"] = Numbers(100'000);
    JsonValue longKeys = JsonValue::object();
    longKeys["a"] = Numbers(100'000);
    const struct {
        const char* part;
        JsonValue clip;
        const char* error;
    } cases[] = {
        {"curve", ClipWith(Numbers(100'000)),
         "a clip curve expects an object, got a list of 100000 elements"},
        {"keys", ClipWith(ScaleCurve(std::move(longKeys))),
         "clip keys expect a list, got an object of 1 member"},
        {"key", ClipWith(ScaleCurve(ListOf(Numbers(100'000)))),
         "a clip key expects {\"time\": seconds >= 0, \"value\": ...}, got a list of 100000 elements"},
        {"key value", ClipWith(ScaleCurve(ListOf(std::move(keyOfLongValue)))),
         "a clip key expects [x, y], got a list of 100000 elements"},
    };
    for (const auto& c : cases) {
        TemplateContext context;
        AnimationClip out;
        FieldReader<AnimationClip>::Read(c.clip, out, context);
        // The event that ClipWith adds and the case's own fault make two errors. The event's comes
        // first because the reader reports events before curves.
        ASSERT_EQ(context.errors.size(), 2U) << c.part;
        EXPECT_EQ(context.errors.front(),
                  "a clip event expects {\"time\": seconds >= 0, \"function\": name}, "
                  "got a list of 100000 elements")
            << c.part;
        EXPECT_EQ(context.errors.back(), c.error) << c.part;
    }
}

} // namespace
