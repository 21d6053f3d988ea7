#include "engine/os/OsServices.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TempFolder;

namespace {

OsServices RecordingServices() {
    return OsServices({"Orvanta", "0.1.0", "/tmp/data"}, OsServices::LinkMode::Record);
}

TEST(OsServices, OpensOnlyHttpsAndMailtoLinks) {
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
    EXPECT_EQ(services.RecordedLinks(), expected);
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
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.content) {
            folder.Write("product_name", c.content);
        }
        EXPECT_EQ(OsServices::ReadDeviceModel(folder.path / "product_name"), c.expected);
    }
}

} // namespace
