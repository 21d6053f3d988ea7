#include "engine/json/Json.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

using engine::Json;

namespace {

TEST(Json, WritesCompactlyInInsertionOrder) {
    Json::Value value = Json::Value::object();
    value["zeta"] = 1;
    value["alpha"] = Json::Value::array({1, 2.5, "x"});
    value["mid"] = {{"b", true}, {"a", nullptr}};
    value["name"] = std::string("bad \xC3 byte");
    EXPECT_EQ(Json::Write(value), "{\"zeta\":1,\"alpha\":[1,2.5,\"x\"],\"mid\":{\"b\":true,\"a\":null},"
                                  "\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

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

const Json::Value members = Json::Read(R"({
    "small": 5, "negative": -5, "fraction": 3.9, "negativeFraction": -3.9,
    "aboveInt": 2147483648, "belowInt": -2147483649, "huge": 1e20, "hugeNegative": -1e20,
    "largestInt64": 9223372036854775807, "largestUnsigned": 18446744073709551615,
    "smallestInt64": -9223372036854775808, "twoTo63": 9223372036854775808.0,
    "text": "5", "flag": true, "nothing": null, "list": [1, 2], "table": {"a": 1}
})");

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
        const Json::Value& value = members[c.key];
        EXPECT_EQ(Json::TryAs<std::uint8_t>(value), c.asByte) << c.key;
        EXPECT_EQ(Json::TryAs<std::uint64_t>(value), c.asUnsigned) << c.key;
        EXPECT_EQ(Json::TryAs<Small>(value), c.asEnum) << c.key;
    }
}

TEST(Json, GettersOnSomethingOtherThanAnObjectGiveDefaults) {
    const Json::Value array = Json::Read("[1, 2]");
    EXPECT_EQ(Json::GetInt(array, "0", -1), -1);
    EXPECT_EQ(Json::GetString(Json::Value(5), "a", "none"), "none");
    EXPECT_EQ(Json::Write(Json::GetObject(array, "a")), "{}");
}

template <typename T>
concept ReadsIntoATemporary = requires(T&& value) {
    Json::GetArray(std::forward<T>(value), "list");
};
static_assert(!ReadsIntoATemporary<Json::Value>, "a reference into a temporary would dangle");
static_assert(ReadsIntoATemporary<const Json::Value&>);

} // namespace
