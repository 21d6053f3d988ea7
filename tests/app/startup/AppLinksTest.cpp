/*
 * Checks how links are encoded and which ones are handed to the OS services. The services run in
 * record mode, so an accepted link lands in a list that the tests can read.
 */
#include "app/startup/AppLinks.h"
#include "engine/os/OsServices.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::OsServices;
using engine::testing::TestEngine;

namespace {

OsServices& RecordingOs(TestEngine& engine) {
    return engine->AddSystem<OsServices>(OsServices::Identity{"Orvanta", "1.0", "/data"},
                                         OsServices::LinkMode::Record);
}

TEST(AppLinks, PercentEncodeLeavesOnlyUnreservedCharacters) {
    // Encoding works byte by byte: the two bytes C3 A9 become %C3%A9, and each of two spaces
    // becomes its own %20.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"Feedback-1.0_x~", "Feedback-1.0_x~"},
        {"a b", "a%20b"},
        {"x&body=y?cc=z#", "x%26body%3Dy%3Fcc%3Dz%23"},
        {"[Desktop]  1.0", "%5BDesktop%5D%20%201.0"},
        {"\xC3\xA9\n", "%C3%A9%0A"},
        {"100%", "100%25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppLinks::PercentEncode(c.text), c.encoded) << c.text;
    }
}

TEST(AppLinks, SendEmailOpensAnEncodedMailtoLink) {
    TestEngine engine;
    OsServices& os = RecordingOs(engine);
    EXPECT_TRUE(
        AppLinks::SendEmail("support@orvanta.example", "Feedback From Orvanta [Desktop]  1.0", "a&b"));
    // Guards the index below against an empty list.
    ASSERT_EQ(os.RecordedLinks().size(), 1U);
    // The address keeps its @, while the & in the body becomes %26 so that it does not begin
    // another field.
    EXPECT_EQ(os.RecordedLinks()[0], "mailto:support@orvanta.example?subject=Feedback%20From%20Orvanta%20%"
                                     "5BDesktop%5D%20%201.0&body=a%26b");
}

TEST(AppLinks, OnlyHttpsAndMailtoLinksOpen) {
    TestEngine engine;
    EXPECT_FALSE(AppLinks::OpenURL("https://orvanta.example/terms")) << "no OS services yet";
    OsServices& os = RecordingOs(engine);
    EXPECT_TRUE(AppLinks::OpenURL("https://orvanta.example/terms"));
    EXPECT_FALSE(AppLinks::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(AppLinks::OpenURL(""));
    // Refused links leave no trace in the record.
    EXPECT_EQ(os.RecordedLinks(), (std::vector<std::string>{"https://orvanta.example/terms"}));
}

} // namespace
