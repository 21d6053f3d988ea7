/*
 * Checks the bridge between the native layer and the game: replies arrive as JSON text in
 * AndroidToApp and go to the handler registered under their tag, and requests go out to the native
 * layer or the operating system. Handlers in these tests write what they receive into one list, so
 * a reply that reaches the wrong handler, or none, shows there.
 */
#include "monetisation/SDKManager.h"
#include "monetisation/MonetisationSession.h"
#include "platform/NativeLayer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace monetisation_testing;

class Bridge : public ::testing::Test {
protected:
    TempFolder data;
    GameSession game{data.path};
    SDKManager& bridge = SDKManager::instance();
    std::vector<std::string> heard;

    // The name is copied into the handler, so entries such as "store:1:p" tell which registration
    // was called, with which code and data.
    SDKManager::ReplyHandler Recorder(std::string name) {
        return SDKManager::ReplyHandler::Closure(nullptr, [this, name](const NativeMessage& m) {
            heard.push_back(name + ":" + std::to_string(m.code) + ":" + m.data);
        });
    }
};

TEST_F(Bridge, DispatchesByTag) {
    bridge.AddEvent("googleIap", Recorder("store"));
    // A missing tag reads as an empty one, so a handler under the empty tag receives the untagged
    // messages.
    bridge.AddEvent("", Recorder("untagged"));
    struct Case {
        const char* text;
        const char* expected;
    };
    // A null expectation means that no handler may run: the tag is unknown, or the text is not a
    // JSON object.
    const Case cases[] = {
        {R"({"tag":"googleIap","code":1,"data":"p"})", "store:1:p"},
        {R"({"tag":"googleIap","data":"p"})", "store:-1:p"},
        {R"({"code":1})", "untagged:1:"},
        {R"({"tag":"unknown","code":1,"data":"x"})", nullptr},
        {R"(not json)", nullptr},
        {R"([1,2])", nullptr},
    };
    for (const Case& c : cases) {
        heard.clear();
        bridge.AndroidToApp(c.text);
        if (c.expected == nullptr) {
            EXPECT_TRUE(heard.empty()) << c.text;
        } else {
            EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.text;
        }
    }
}

TEST_F(Bridge, ASecondHandlerReplacesTheFirstAndAnEmptyOneKeepsIt) {
    bridge.AddEvent("t", Recorder("first"));
    bridge.AddEvent("t", Recorder("second"));
    // An empty handler is ignored and does not unregister the tag. Only RemoveEvent does that
    // here, after which the same message reaches nobody.
    bridge.AddEvent("t", {});
    bridge.AndroidToApp(R"({"tag":"t","code":1})");
    EXPECT_EQ(heard, std::vector<std::string>{"second:1:"});
    bridge.RemoveEvent("t");
    bridge.AndroidToApp(R"({"tag":"t","code":1})");
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(Bridge, LogsTagAndCodeButNeverTheData) {
    bridge.AddEvent("t", Recorder("t"));
    engine::testing::LogCapture log;
    bridge.AndroidToApp(R"({"tag":"t","code":7,"data":"secret-token-123"})");
    // The code and tag are enough to trace a reply. The data can hold a purchase token, so it must
    // not reach the log.
    EXPECT_NE(log.Text().find("tag \"t\", code 7"), std::string::npos);
    EXPECT_EQ(log.Text().find("secret-token-123"), std::string::npos);
}

TEST_F(Bridge, ThePhotoCallbackAnswersOnceAndAReplyToNothingIsIgnored) {
    std::vector<bool> answers;
    const auto destination = (data.path / "headPic.png").string();
    bridge.TakePhoto(2, destination,
                     SDKManager::PhotoCallback::Closure(nullptr, [&](bool ok) { answers.push_back(ok); }));
    // The first reply uses up the waiting callback. The repeated success and the later failure
    // find nothing waiting, so the answer stays a single true.
    bridge.AndroidToApp(R"({"tag":"takephoto","code":1})");
    bridge.AndroidToApp(R"({"tag":"takephoto","code":1})");
    bridge.AndroidToApp(R"({"tag":"takephoto","code":0})");
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(Bridge, AskingTheDeviceGivesNoIdentifierAndTheNativeLayerAnswers) {
    EXPECT_EQ(bridge.GetMacAddr(), "");
    NativeLayer::instance().installedPackages = {"com.example.other"};
    EXPECT_TRUE(bridge.IsInstallApp("com.example.other"));
    EXPECT_FALSE(bridge.IsInstallApp("com.example.none"));
    EXPECT_TRUE(bridge.CloseActivity("x"));
    EXPECT_FALSE(bridge.GetSystemLanguage().empty());
    const auto& calls = NativeLayer::instance().Calls();
    // The test does not make this call itself, so it has to come from the game's own start or from
    // the requests above.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetStrictMode"), calls.end());
}

TEST_F(Bridge, EmailWithAnEmptyBodyStillOpensTheComposer) {
    bridge.SendEmail("support@orvanta.example", "Feedback", "");
    const auto& links = game.engine().GetSystem<engine::OsServices>()->RecordedLinks();
    ASSERT_EQ(links.size(), 1U);
    // The body field stays in the link with an empty value.
    EXPECT_EQ(links[0], "mailto:support@orvanta.example?subject=Feedback&body=");
}

} // namespace
