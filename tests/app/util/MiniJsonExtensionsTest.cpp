/*
 * Checks how MiniJsonExtensions reads typed values out of JSON, parses text and writes it back.
 * The getters share one constant table whose entries sit on the edges of conversion: halves,
 * numbers out of range, null, text and containers. They answer with a value, a default or an
 * absent optional, and the cases pin down which of these stands for missing, null and wrong kind.
 * The failure test reads the captured log as well, because the wording of the warnings is part of
 * what is checked.
 */
#include "app/util/MiniJsonExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

using Value = MiniJsonExtensions::Value;

// The entry "big" is 2^53 + 1, the first whole number that a double cannot hold, so it exposes any
// detour through floating point.
const Value table = Value::parse(R"({
    "whole": 12, "half down": 2.5, "half up": 3.5, "negative half": -2.5, "text": "34", "bad text": "3x",
    "huge": 1e20, "tiny": -1e20, "big": 9007199254740993, "null": null, "yes": true, "list": [1, 2.5, "7", null],
    "object": {"a": 1}, "word": "TRUE", "other word": "no", "zero": 0
})");

TEST(MiniJsonExtensions, GetIntConvertsAndSaturates) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2. Null reads as
    // 0, while a missing key, unreadable text and an object give −1, so a stored −1 cannot be told
    // from a failure.
    const struct {
        const char* key;
        std::int32_t value;
    } cases[] = {
        {"whole", 12},
        {"half down", 2},
        {"half up", 4},
        {"negative half", -2},
        {"text", 34},
        {"bad text", -1},
        {"huge", std::numeric_limits<std::int32_t>::max()},
        {"tiny", std::numeric_limits<std::int32_t>::min()},
        {"null", 0},
        {"yes", 1},
        {"missing", -1},
        {"object", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MiniJsonExtensions::GetInt(table, c.key), c.value) << c.key;
    }
    EXPECT_EQ(MiniJsonExtensions::GetInt(Value(), "whole"), -1) << "an absent table";
    EXPECT_EQ(MiniJsonExtensions::GetLong(table, "big"), 9007199254740993LL) << "64-bit integers stay exact";
    EXPECT_EQ(MiniJsonExtensions::GetLong(table, "huge"), std::numeric_limits<std::int64_t>::max());
}

// An absent optional means that the key is there with another kind of value. A missing key, or a
// table that is no object, gives empty text instead.
TEST(MiniJsonExtensions, GetStringTellsMissingFromWrongKind) {
    EXPECT_EQ(MiniJsonExtensions::GetString(table, "text"), "34");
    EXPECT_EQ(MiniJsonExtensions::GetString(table, "whole"), std::nullopt) << "a number is not text";
    EXPECT_EQ(MiniJsonExtensions::GetString(table, "missing"), "");
    EXPECT_EQ(MiniJsonExtensions::GetString(Value::array(), "text"), "");
}

TEST(MiniJsonExtensions, GetBoolReadsNumbersAndWords) {
    // Most defaults are the opposite of the expected value, to prove that the entry decides: 0 is
    // false although the default is true. The word "no" is not read as false; it leaves the
    // default standing.
    const struct {
        const char* key;
        bool def;
        bool value;
    } cases[] = {{"yes", false, true},  {"whole", false, true},     {"zero", true, false},
                 {"word", false, true}, {"other word", true, true}, {"missing", true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiniJsonExtensions::GetBool(table, c.key, c.def), c.value) << c.key;
    }
}

TEST(MiniJsonExtensions, ContainersOfTheRightKindOnly) {
    EXPECT_TRUE(MiniJsonExtensions::GetHashtable(table, "object"));
    EXPECT_FALSE(MiniJsonExtensions::GetHashtable(table, "list"));
    EXPECT_TRUE(MiniJsonExtensions::GetArrayList(table, "list"));
    EXPECT_FALSE(MiniJsonExtensions::GetArrayList(table, "object"));
    // The elements follow the same rules as GetInt: 2.5 becomes 2, "7" becomes 7 and null becomes
    // 0.
    EXPECT_EQ(MiniJsonExtensions::GetIntArray(table, "list"), (std::vector<std::int32_t>{1, 2, 7, 0}));
    EXPECT_FALSE(MiniJsonExtensions::GetIntArray(table, "whole"));
}

TEST(MiniJsonExtensions, ReadingTextGivesTablesOrNothing) {
    // A bare 42 and null are valid JSON but neither table nor list, so both readers give nothing,
    // just as for empty or broken text.
    const struct {
        const char* text;
        bool table;
        bool list;
    } cases[] = {{R"({"a":1})", true, false}, {"[1,2]", false, true}, {"", false, false},
                 {"{\"a\":", false, false},   {"42", false, false},   {"null", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiniJsonExtensions::HashtableFromJson(c.text).has_value(), c.table) << c.text;
        EXPECT_EQ(MiniJsonExtensions::DecodeJson(c.text).has_value(), c.table) << c.text;
        EXPECT_EQ(MiniJsonExtensions::ArrayListFromJson(c.text).has_value(), c.list) << c.text;
    }
}

TEST(MiniJsonExtensions, WritingIsCompactAndInInsertionOrder) {
    // The keys go in as b, then a, so that insertion order and sorted order differ. The first flag
    // turns on indentation, the second sorts the keys.
    Value value = Value::object();
    value["b"] = 1;
    value["a"] = "x";
    EXPECT_EQ(MiniJsonExtensions::ToJson(value, false, false), R"({"b":1,"a":"x"})");
    EXPECT_EQ(MiniJsonExtensions::ToJson(value, false, true), R"({"a":"x","b":1})");
    EXPECT_EQ(MiniJsonExtensions::ToJson(value, true, false), "{\n  \"b\": 1,\n  \"a\": \"x\"\n}");
    EXPECT_EQ(MiniJsonExtensions::ToJson(std::map<std::string, std::string>{{"k", "v"}}), R"({"k":"v"})");
}

// Unreadable text is absent with a warning that names it and where reading stopped; a value of
// the wrong kind is named by its kind and size, not written out.
TEST(MiniJsonExtensions, AnOutOfRangeNumberAbortedTheRead) {
    engine::testing::LogCapture log;
    // 1e400 is beyond the largest double, about 1.8e308, so the parser reports an overflow. Bytes
    // count from 1 up to the last digit read: 11 here, 6 in [1e400].
    EXPECT_EQ(MiniJsonExtensions::HashtableFromJson(R"({"3": 1e400})", "touritstGuideData"), std::nullopt);
    EXPECT_EQ(MiniJsonExtensions::ArrayListFromJson("[1e400]", "Test.json"), std::nullopt);
    EXPECT_EQ(MiniJsonExtensions::NewDecodeJosn<std::vector<double>>("[1e400]", "Test.json"), std::nullopt);
    EXPECT_NE(log.Text().find("touritstGuideData is not readable JSON at byte 11 (number overflow parsing "
                              "'1e400'); it is not read"),
              std::string::npos)
        << log.Text();
    EXPECT_NE(
        log.Text().find("Test.json is not readable JSON at byte 6 (number overflow parsing '1e400'); no "
                        "value read"),
        std::string::npos)
        << log.Text();

    Value longList = {{"list", Value::array()}};
    // Growing the array fills it with nulls. Written out it would take about 500 KB of log, which
    // the limit of 200 characters below rules out.
    longList["list"].get_ref<Value::array_t&>().resize(100'000);
    engine::testing::LogCapture wrongKind;
    EXPECT_EQ(MiniJsonExtensions::GetInt(longList, "list"), -1);
    EXPECT_NE(wrongKind.Text().find("JSON value a list of 100000 elements is not an integer"),
              std::string::npos);
    EXPECT_LT(wrongKind.Text().size(), 200U);
}

TEST(MiniJsonExtensions, TypedRoundTrip) {
    const std::map<std::string, std::vector<int>> data{{"levels", {1, 2, 3}}};
    const std::string text = MiniJsonExtensions::NewToJson(data);
    EXPECT_EQ(text, R"({"levels":[1,2,3]})");
    EXPECT_EQ((MiniJsonExtensions::NewDecodeJosn<std::map<std::string, std::vector<int>>>(text)), data);
    // The text is valid JSON, but an object cannot become a vector; that counts as no value, like
    // the unfinished list on the next line.
    EXPECT_FALSE(MiniJsonExtensions::NewDecodeJosn<std::vector<int>>(text)) << "the wrong shape";
    EXPECT_FALSE(MiniJsonExtensions::NewDecodeJosn<std::vector<int>>("[1,"));
    // A null pointer writes empty text, not the JSON word null.
    EXPECT_EQ(MiniJsonExtensions::NewToJson(static_cast<const std::vector<int>*>(nullptr)), "");
}

} // namespace
