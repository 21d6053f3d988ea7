/*
 * Feeds texts from outside the game to NativeMessage::Parse and checks which are turned away whole
 * and which are read with defaults. An object within the size limit is read, and a missing or
 * wrongly typed field falls back alone: tag and data to empty, code to -1. Broken JSON, other
 * roots and overlong texts give no message.
 */
#include "monetisation/NativeMessage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(NativeMessage, ReadsOuterInputSafely) {
    struct Case {
        const char* name;
        std::string text;
        // When false, the three columns after it are not compared.
        bool read;
        std::string tag;
        int code;
        std::string data;
    };
    // One byte over the limit, the shortest text that is too long.
    const std::string huge(NativeMessage::maxTextBytes + 1, ' ');
    // A code must be a whole number that fits an int, and no value is rounded or cut to fit: 1.5
    // and 99999999999999 both read -1. Data of 2000 letters is dropped while the tag and code
    // beside it are kept.
    const Case cases[] = {
        {"a store reply", R"({"tag":"googleIap","code":1,"data":"p"})", true, "googleIap", 1, "p"},
        {"no code reads -1", R"({"tag":"googleIap","data":"p"})", true, "googleIap", -1, "p"},
        {"no tag reads empty", R"({"code":1})", true, "", 1, ""},
        {"a number tag reads empty", R"({"tag":5,"code":1,"data":"p"})", true, "", 1, "p"},
        {"an object data reads empty", R"({"tag":"t","code":1,"data":{"x":1}})", true, "t", 1, ""},
        {"a text code reads -1", R"({"tag":"t","code":"1"})", true, "t", -1, ""},
        {"a fraction code reads -1", R"({"tag":"t","code":1.5})", true, "t", -1, ""},
        {"a huge code reads -1", R"({"tag":"t","code":99999999999999})", true, "t", -1, ""},
        {"a huge negative code reads -1", R"({"tag":"t","code":-99999999999999})", true, "t", -1, ""},
        {"an unsigned code beyond int reads -1", R"({"tag":"t","code":18446744073709551615})", true, "t", -1,
         ""},
        {"a boolean code reads -1", R"({"tag":"t","code":true})", true, "t", -1, ""},
        {"an oversized data reads empty", R"({"tag":"t","code":1,"data":")" + std::string(2000, 'x') + "\"}",
         true, "t", 1, ""},
        {"empty text", "", false, "", -1, ""},
        {"not JSON", "{tag:", false, "", -1, ""},
        {"an array root", R"([{"tag":"t"}])", false, "", -1, ""},
        {"a text root", R"("tag")", false, "", -1, ""},
        {"oversized text", huge, false, "", -1, ""},
    };
    for (const Case& c : cases) {
        const auto message = NativeMessage::Parse(c.text);
        ASSERT_EQ(message.has_value(), c.read) << c.name;
        if (message) {
            EXPECT_EQ(message->tag, c.tag) << c.name;
            EXPECT_EQ(message->code, c.code) << c.name;
            EXPECT_EQ(message->data, c.data) << c.name;
        }
    }
}

} // namespace
