/*
 * Checks the services the game asks of the desktop: opening links and naming the device. Most link
 * tests use Record mode, in which accepted links are kept in a list and no browser starts. The
 * failure test names an opener program instead, and its result arrives through OnEndOfFrame, so
 * frames have to be run before a late failure is heard. The device model is read from a file the
 * test writes.
 */
#include "engine/os/OsServices.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;
using engine::testing::TempFolder;

namespace {

OsServices RecordingServices() {
    return OsServices({"Orvanta", "0.1.0", "/tmp/data"}, OsServices::LinkMode::Record);
}

TEST(OsServices, OpensOnlyHttpsAndMailtoLinks) {
    // The scheme is matched without regard to case but must be the very start, so a leading space
    // is refused. A space further in is accepted, a line break is not, and neither is a scheme
    // with nothing after it.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/privacy?lang=en&x=1", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:support@example.com?subject=Orvanta", true},
        {"https://example.com/a b", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {" https://example.com", false},
        {"https:", false},
        {"mailto", false},
        {"", false},
        {"https://example.com\n--new-window", false},
    };
    OsServices services = RecordingServices();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(services.OpenUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            expected.emplace_back(c.url);
        }
    }
    // Accepted links are kept in the order of the calls, and refused ones leave no entry.
    EXPECT_EQ(services.RecordedLinks(), expected);
}

// What the caller hears of a link: whether the opener started, and whether it failed, at once
// or once the opener has ended.
TEST(OsServices, AFailedOpenIsReportedToTheCaller) {
    // The standard commands true and false serve as openers that exit with success and with
    // failure. Only the second case fails late; the last two are told within OpenUrl itself.
    const struct {
        const char* opener;
        const char* url;
        bool started;
        bool failed;
    } cases[] = {
        {"true", "https://example.com/terms", true, false},
        {"false", "https://example.com/terms", true, true},
        {"orvanta-no-such-opener", "https://example.com/terms", false, true},
        {"true", "file:///etc/passwd", false, true},
    };
    for (const auto& c : cases) {
        OsServices services = RecordingServices();
        services.UseOpener(c.opener);
        std::vector<std::string> failures;
        const bool started =
            services.OpenUrl(c.url, [&failures](const std::string& url) { failures.push_back(url); });
        EXPECT_EQ(started, c.started) << c.opener;
        EXPECT_EQ(failures.empty(), started) << c.opener << ": a refusal or failed start is told at once";
        // Waits up to 500 times 10 ms, about five seconds, for the opener to end, and stops at the
        // first report. A failure already told skips the loop.
        for (int frame = 0; frame < 500 && failures.empty() && c.failed; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            services.OnEndOfFrame();
        }
        if (!c.failed) {
            // Long enough for the opener to have ended; its success is never told as a failure.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            services.OnEndOfFrame();
        }
        EXPECT_EQ(failures, c.failed ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.opener;
        // One more frame would bring a second report if the ended opener were not forgotten.
        services.OnEndOfFrame();
        EXPECT_LE(failures.size(), 1u) << c.opener << ": told once";
        // With an opener set, links go to that program and are not recorded, although the services
        // were made in Record mode.
        EXPECT_TRUE(services.RecordedLinks().empty());
    }
}

TEST(OsServices, DeviceModelIsTheFirstLineOrDesktop) {
    const struct {
        const char* content; // null for no file
        const char* expected;
    } cases[] = {
        {"ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
        {"  Precision 5570  \nsecond line\n", "Precision 5570"},
        {"\n", "Desktop"},
        {"", "Desktop"},
        {nullptr, "Desktop"},
    };
    // The first line is trimmed at both ends; a blank line, an empty file and a missing file all
    // give "Desktop".
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.content) {
            folder.Write("product_name", c.content);
        }
        EXPECT_EQ(OsServices::ReadDeviceModel(folder.path / "product_name"), c.expected);
    }
}

} // namespace
