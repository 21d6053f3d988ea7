/*
 * Checks reading, writing and describing JSON, with most weight on input that is broken, huge or
 * deeply nested. Parse answers with an empty optional when text is refused, Read turns the same
 * refusal into an empty object, and both name the source in the log. The getters are run against
 * one shared object, members, where a value of the wrong kind gives the caller's default and a
 * number out of range is clamped to the nearest end. A compile-time check at the end guards the
 * lifetime of returned references.
 */
#include "engine/json/Json.h"
#include "support/LogCapture.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

using engine::Json;
using engine::testing::LogCapture;

namespace {

// Lists nested `depth` deep, as text.
std::string NestedText(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The same value built without parsing, so it can go past the parser's limit.
Json::Value NestedValue(std::size_t depth) {
    // The innermost list is level 1, so the loop adds depth - 1 lists around it.
    Json::Value value = Json::Value::array();
    for (std::size_t level = 1; level < depth; ++level) {
        Json::Value outer = Json::Value::array();
        // Moving hands the nested lists over whole. A copy would walk the levels built so far at
        // each step, and recurse once per level.
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST(Json, WritesCompactlyInInsertionOrder) {
    Json::Value value = Json::Value::object();
    value["zeta"] = 1;
    value["alpha"] = Json::Value::array({1, 2.5, "x"});
    value["mid"] = {{"b", true}, {"a", nullptr}};
    value["name"] = std::string("bad \xC3 byte");
    // Byte C3 opens a two-byte UTF-8 character but a space follows, so it is written as the
    // replacement character EF BF BD instead of making the write fail. The space itself is kept.
    EXPECT_EQ(Json::Write(value), "{\"zeta\":1,\"alpha\":[1,2.5,\"x\"],\"mid\":{\"b\":true,\"a\":null},"
                                  "\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

// Text after a complete value makes the whole text unreadable; the value in front of it is not
// kept. Byte FF cannot occur in UTF-8, so a string holding it is refused on reading, whereas
// writing replaces such bytes.
TEST(Json, ReadsTextAndGivesAnEmptyObjectForEmptyOrUnreadableText) {
    const struct {
        const char* text;
        const char* written; // the value read, written back
    } cases[] = {
        {"{\"Box\":2,\"AddTime\":2,\"NULL\":-1}", "{\"Box\":2,\"AddTime\":2,\"NULL\":-1}"},
        {" [1, 2] ", "[1,2]"},
        {"", "{}"},
        {"  \n", "{}"},
        {"{\"Box\":", "{}"},
        {"not json", "{}"},
        {"{\"a\":1} trailing", "{}"},
        {"{\"a\":\"\xFF\"}", "{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::Write(Json::Read(c.text)), c.written) << c.text;
    }
}

// The byte in a warning counts from 1 and is the last one taken in: in {"a": 1e400} the number
// ends at byte 11. For the long number, one bracket and 5001 digits end at byte 5002, and the
// quoted part stops after 120 bytes, a 1 and 119 zeros.
TEST(Json, OutOfRangeNumberOrDeepNestingAbortedTheRead) {
    const struct {
        const char* name;
        std::string text;
        std::string warning;
    } cases[] = {
        {"number beyond a double", R"({"a": 1e400})",
         "Test.json is not readable JSON at byte 11 (number overflow parsing '1e400'); it is not read"},
        {"negative number beyond a double", "[0, -1e400]",
         "Test.json is not readable JSON at byte 10 (number overflow parsing '-1e400')"},
        {"number of 5000 digits", "[1" + std::string(5000, '0') + "]",
         "Test.json is not readable JSON at byte 5002 (number overflow parsing '1" + std::string(119, '0') +
             "... (5001 bytes in all)')"},
        {"cut short", R"({"a": )",
         "Test.json is not readable JSON at byte 7 (parse error at line 1, column 7: syntax error while "
         "parsing value - unexpected end of input; expected '[', '{', or a literal); it is not read"},
        {"nested one deeper than allowed", NestedText(Json::maxDepth + 1),
         "Test.json is not readable JSON (lists and objects nest deeper than 512); it is not read"},
        {"nested 100,000 deep", NestedText(100'000), "(lists and objects nest deeper than 512)"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Json::Parse(c.text, "Test.json"), std::nullopt) << c.name;
        // The limits must hold for the plain nlohmann type too, not only for Json::Value.
        EXPECT_EQ(Json::Parse<nlohmann::json>(c.text, "Test.json"), std::nullopt) << c.name;
        EXPECT_EQ(Json::Read(c.text, "Test.json"), Json::Value::object()) << c.name;
        EXPECT_NE(log.Text().find(c.warning), std::string::npos) << c.name << ": " << log.Text();
        // The calls above share one capture, so this bounds their output together: a bad text of
        // 200,000 bytes must not flood the log.
        EXPECT_LT(log.Text().size(), 1500U) << c.name;
    }
}

// The limit is inclusive: 512 levels are read here, and 513 are refused in the test above.
TEST(Json, NestingUpToTheLimitIsRead) {
    const auto value = Json::Parse(NestedText(Json::maxDepth), "Test.json");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Json::Write(*value), NestedText(Json::maxDepth));
    // 1e300 still fits a double, so it is read, unlike 1e400.
    EXPECT_EQ(Json::Parse(R"({"a": [1, {"b": 1e300}]})", "Test.json"),
              Json::Value::parse(R"({"a": [1, {"b": 1e300}]})"));
}

// Lists and objects are described by their element count alone, so even 100,000 levels cost one
// look at the outermost. Text is shown as JSON and cut at 120 bytes: 5000 letters and two quotes
// make 5002, of which the opening quote and 119 letters appear.
TEST(Json, DescribesAValueWithoutWalkingIntoIt) {
    const std::string longText(5000, 'x');
    const struct {
        Json::Value value;
        std::string described;
    } cases[] = {
        {Json::Value(), "null"},
        {Json::Value(true), "true"},
        {Json::Value(-2.5), "-2.5"},
        {Json::Value(18446744073709551615U), "18446744073709551615"},
        {Json::Value("a \"quote\""), R"("a \"quote\"")"},
        {Json::Value(longText), "\"" + longText.substr(0, 119) + "... (5002 bytes in all)"},
        {Json::Value(std::string("bad \xC3 byte")), "\"bad \xEF\xBF\xBD byte\""},
        {Json::Value::array(), "a list of 0 elements"},
        {Json::Value::array({1}), "a list of 1 element"},
        {Json::Value::array({1, 2, 3}), "a list of 3 elements"},
        {Json::Value::object(), "an object of 0 members"},
        {Json::Value({{"a", 1}}), "an object of 1 member"},
        {NestedValue(100'000), "a list of 1 element"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::Describe(c.value), c.described);
    }
    EXPECT_EQ(Json::Describe(nlohmann::json::array({1, 2})), "a list of 2 elements");
}

// Shared by the getter tests below. The numbers sit just past the integer limits; twoTo63 is
// written with .0 so that it is held as a double, one above the largest int64.
const Json::Value members = Json::Read(R"({
    "small": 5, "negative": -5, "fraction": 3.9, "negativeFraction": -3.9,
    "aboveInt": 2147483648, "belowInt": -2147483649, "huge": 1e20, "hugeNegative": -1e20,
    "largestInt64": 9223372036854775807, "largestUnsigned": 18446744073709551615,
    "smallestInt64": -9223372036854775808, "twoTo63": 9223372036854775808.0,
    "text": "5", "flag": true, "nothing": null, "list": [1, 2], "table": {"a": 1}
})");

// Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. A number past the end of the
// type gives that end: 2147483648 is one above the largest int32 and becomes 2147483647, but fits
// an int64 unchanged. The default 7 differs from the text "5", which shows that digits in a string
// are not read as a number.
TEST(Json, IntegersSaturateAndOtherKindsGiveTheDefault) {
    constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char* key;
        std::int32_t asInt;
        std::int64_t asInt64;
    } cases[] = {
        {"small", 5, 5},
        {"negative", -5, -5},
        {"fraction", 3, 3},
        {"negativeFraction", -3, -3},
        {"aboveInt", int32Max, 2147483648},
        {"belowInt", int32Min, -2147483649},
        {"huge", int32Max, int64Max},
        {"hugeNegative", int32Min, int64Min},
        {"largestInt64", int32Max, int64Max},
        {"largestUnsigned", int32Max, int64Max},
        {"smallestInt64", int32Min, int64Min},
        {"twoTo63", int32Max, int64Max},
        {"text", 7, 7},
        {"flag", 7, 7},
        {"nothing", 7, 7},
        {"list", 7, 7},
        {"missing", 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::GetInt(members, c.key, 7), c.asInt) << c.key;
        EXPECT_EQ(Json::GetInt64(members, c.key, 7), c.asInt64) << c.key;
    }
}

// An integer counts as a double, but nothing else crosses over: text gives no number and a number
// gives no text. A list asked for where an object stands comes back empty.
TEST(Json, TypedGettersReadOnlyTheirOwnKind) {
    EXPECT_EQ(Json::GetDouble(members, "fraction"), 3.9);
    EXPECT_EQ(Json::GetDouble(members, "small"), 5.0);
    EXPECT_EQ(Json::GetDouble(members, "text", -1.0), -1.0);
    EXPECT_EQ(Json::GetString(members, "text"), "5");
    EXPECT_EQ(Json::GetString(members, "small", "none"), "none");
    EXPECT_EQ(Json::GetString(members, "missing", "none"), "none");
    EXPECT_TRUE(Json::GetBool(members, "flag"));
    EXPECT_TRUE(Json::GetBool(members, "small", true)) << "a number is not a flag";
    EXPECT_EQ(Json::Write(Json::GetArray(members, "list")), "[1,2]");
    EXPECT_EQ(Json::Write(Json::GetObject(members, "table")), "{\"a\":1}");
    EXPECT_EQ(Json::Write(Json::GetArray(members, "table")), "[]");
    EXPECT_EQ(Json::Write(Json::GetObject(members, "missing")), "{}");
    EXPECT_EQ(Json::AsInt(Json::GetArray(members, "list")[1]), 2);
}

// TryAs gives nullopt for a value that is no number, so a caller can tell it from a real 0. An
// enum is clamped to its underlying type: 2147483648 becomes 127 in Small and -1e20 becomes -128,
// while an unsigned type turns any negative number here into 0.
TEST(Json, CheckedConversionsSaturateIntoNarrowAndUnsignedTypes) {
    enum class Small : std::int8_t { Zero };
    const struct {
        const char* key;
        std::optional<std::uint8_t> asByte;
        std::optional<std::uint64_t> asUnsigned;
        std::optional<Small> asEnum;
    } cases[] = {
        {"small", 5, 5, Small{5}},
        {"negative", 0, 0, Small{-5}},
        {"negativeFraction", 0, 0, Small{-3}},
        {"aboveInt", 255, 2147483648u, Small{127}},
        {"hugeNegative", 0, 0, Small{-128}},
        {"largestUnsigned", 255, 18446744073709551615u, Small{127}},
        {"twoTo63", 255, 9223372036854775808u, Small{127}},
        {"huge", 255, 18446744073709551615u, Small{127}},
        {"text", std::nullopt, std::nullopt, std::nullopt},
        {"flag", std::nullopt, std::nullopt, std::nullopt},
        {"nothing", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Indexing a const value requires the key to exist, so a case may only name keys found in
        // members; a missing one cannot be tested here.
        const Json::Value& value = members[c.key];
        EXPECT_EQ(Json::TryAs<std::uint8_t>(value), c.asByte) << c.key;
        EXPECT_EQ(Json::TryAs<std::uint64_t>(value), c.asUnsigned) << c.key;
        EXPECT_EQ(Json::TryAs<Small>(value), c.asEnum) << c.key;
    }
}

TEST(Json, GettersOnSomethingOtherThanAnObjectGiveDefaults) {
    const Json::Value array = Json::Read("[1, 2]");
    // The key "0" is not taken as an index into the list, so the default comes back and not 1.
    EXPECT_EQ(Json::GetInt(array, "0", -1), -1);
    EXPECT_EQ(Json::GetString(Json::Value(5), "a", "none"), "none");
    EXPECT_EQ(Json::Write(Json::GetObject(array, "a")), "{}");
}

// Forwarding keeps the kind of argument: a plain type T stands for a temporary and a const
// reference for a named value. The concept holds only if GetArray accepts that kind, so the
// assertions below fail the build if a temporary is ever accepted.
template <typename T>
concept ReadsIntoATemporary = requires(T&& value) {
    Json::GetArray(std::forward<T>(value), "list");
};
static_assert(!ReadsIntoATemporary<Json::Value>, "a reference into a temporary would dangle");
static_assert(ReadsIntoATemporary<const Json::Value&>);

} // namespace
