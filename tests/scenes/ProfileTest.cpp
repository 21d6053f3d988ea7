/*
 * Exercises the profile controls of the lobby's top bar: choosing a built-in head picture,
 * uploading a photo through the picker and changing the name. The Profile fixture starts a session
 * on a temporary folder, and its helpers walk through the dialogs by clicks and typing. A choice
 * is checked both in PlayerGlobalData and in what the bar shows, in some tests again after a visit
 * to a room. Because the folder outlives the session, a test can drop the session and start
 * another on the same data to act as the next run of the game.
 */
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/progression/PlayerInputNameUICtrl.h"
#include "monetisation/MonetisationSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace monetisation_testing;

constexpr const char* lobby = "Canvas/UIRoot/VideoPokerTypeSelect";
constexpr const char* chooser = "Canvas/UIRoot/PlayerHeadPicUICtrl";
constexpr const char* nameInput = "Canvas/UIRoot/PlayerInputNameUI";
constexpr const char* picker = "Canvas/UIRoot/PhotoPicker";

std::string Bar(const std::string& part) {
    return std::string(lobby) + "/TopBar/" + part;
}

// The lobby of a returning player who refused adverts, so no advert comes between screens.
class Profile : public ::testing::Test {
protected:
    // Declared before the session, so it is destroyed after it: the session never loses its folder
    // while it is running.
    TempFolder data;
    std::unique_ptr<MonetisationSession> session = std::make_unique<MonetisationSession>(data.path, false);

    // Asks the current session on each call. A reference kept by a test would dangle once the
    // session is replaced.
    engine::SceneDriver& player() { return session->player(); }

    // The head picture the bar shows.
    const engine::Sprite* BarPicture() {
        // Returns null when the bar, its image or the sprite is absent, so tests assert the result
        // before reading its size. The pointer is not owned by the caller and serves only for a
        // look or a comparison.
        const engine::Object* head = player().Find(Bar("HeadPic"));
        const auto* image = head != nullptr ? head->GetComponent<engine::Image>() : nullptr;
        return image != nullptr ? image->sprite.get() : nullptr;
    }

    void OpenChooser() {
        ExpectPasses(player().Click(Bar("HeadPic")));
        player().Wait(0.5);
        ExpectPasses(
            player().ExpectActive(std::string(chooser) + "/Content/HeadPicList/Viewport/Content", true));
    }

    // Uploads the picture at `file` through the native layer's picker, as a player would.
    void PickPhoto(const std::filesystem::path& file) {
        // The chooser must already be open. The steps are the same for good and bad files, so the
        // caller decides what outcome to expect.
        ExpectPasses(player().Click(std::string(chooser) + "/Content/UpLoad"));
        player().Frames(1);
        ExpectPasses(player().Click(std::string(picker) + "/Content/Path"));
        ExpectPasses(player().Type(file.string()));
        ExpectPasses(player().Click(std::string(picker) + "/Content/Ok"));
        player().Wait(0.6);
    }

    // Stops after Enter, which ends the edit but stores nothing. The caller still has to press Ok
    // to store the name.
    void TypeName(const std::string& name) {
        ExpectPasses(player().Click(Bar("ChangeName")));
        player().Wait(0.4);
        ExpectPasses(player().Click(std::string(nameInput) + "/Content/InputContent"));
        ExpectPasses(player().Type(name));
        ExpectPasses(player().PressKey(engine::Key::Enter));
    }

    // Leaves for room 1 and comes back through the table's Back button.
    void ReenterLobby() {
        // The press goes to the first tile of the first page, so the lobby must be showing that
        // page.
        ExpectPasses(player().Click(std::string(lobby) + "/Content/GameSelect/Viewport/Content/Page1/Tile1"));
        player().Wait(1.5);
        ExpectPasses(player().Click("Canvas/UIRoot/GameMultiVPPanel/Bottom/Back"));
        player().Wait(1.5);
        ExpectPasses(player().ExpectActive(lobby, true));
    }

    std::filesystem::path Resource(const std::string& path) {
        return std::filesystem::path(ORVANTA_RESOURCE_DIR) / (path + ".png");
    }
};

TEST_F(Profile, ABuiltInPictureIsStoredAndShownAlsoAfterReentryAndInTheNextRun) {
    OpenChooser();
    ExpectPasses(player().Click(std::string(chooser) + "/Content/HeadPicList/Viewport/Content/Pic3"));
    // The choice is kept as text, so it is compared with "3" and not with a number.
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "3");
    ExpectPasses(player().ExpectSprite(Bar("HeadPic"), "3"));
    player().Wait(0.5);
    EXPECT_EQ(player().Find(chooser), nullptr);

    ReenterLobby();
    ExpectPasses(player().ExpectSprite(Bar("HeadPic"), "3"));

    // The old session is dropped before the new one is built. Assigning directly would construct
    // the second while the first was still running on the same folder.
    session.reset();
    session = std::make_unique<MonetisationSession>(data.path, false);
    ExpectPasses(player().ExpectSprite(Bar("HeadPic"), "3"));
}

TEST_F(Profile, APickedPhotoIsShownAndASecondPhotoShowsTheNewFile) {
    OpenChooser();
    PickPhoto(Resource("Sprite/UI/close"));
    // The index "-1" stands for an uploaded photo, whose picture is kept as headPic.png in the
    // data folder.
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "-1");
    EXPECT_TRUE(std::filesystem::exists(data.path / "headPic.png"));
    ASSERT_NE(BarPicture(), nullptr);
    // The two source pictures differ in size, 72 and 128 pixels square, so the size alone tells
    // which one the bar is showing.
    EXPECT_EQ(BarPicture()->size, (engine::Vector2{72, 72}));
    player().Wait(0.5);
    EXPECT_EQ(player().Find(chooser), nullptr);

    OpenChooser();
    // The second photo also becomes the picture of index "-1", so the index cannot reveal a
    // change; a bar that kept the earlier image would still report 72 x 72.
    PickPhoto(Resource("Sprite/Icons/coin"));
    ASSERT_NE(BarPicture(), nullptr);
    EXPECT_EQ(BarPicture()->size, (engine::Vector2{128, 128}));

    ReenterLobby();
    player().Wait(0.5);
    ASSERT_NE(BarPicture(), nullptr);
    EXPECT_EQ(BarPicture()->size, (engine::Vector2{128, 128}));
}

// A saved photo whose header states 20000 x 20000 pixels is never decoded at start: the bar
// shows built-in picture 1, the log says why, and the photo stays the stored choice.
TEST_F(Profile, ASavedPhotoBeyondTheLimitsShowsPictureOneAndStaysChosen) {
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them.
    std::string header("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x4E\x20\0\0\x4E\x20\x08\x06\0\0\0", 29);
    data.Write("headPic.png", header);
    // The choice is set while the first session is still running, so it is already stored when the
    // next one starts and looks for the photo.
    PlayerGlobalData::playerUseHeadPicIndex("-1");
    session.reset();
    // Created between the two sessions, so the text it holds comes from the second start.
    engine::testing::LogCapture log;
    session = std::make_unique<MonetisationSession>(data.path, false);
    ExpectPasses(player().ExpectSprite(Bar("HeadPic"), "1"));
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "-1");
    EXPECT_NE(log.Text().find("20000 x 20000 pixels"), std::string::npos) << log.Text();
}

TEST_F(Profile, ABadFileOrACancelChangesNothingAndTheChooserStays) {
    OpenChooser();
    ExpectPasses(player().Click(std::string(chooser) + "/Content/HeadPicList/Viewport/Content/Pic2"));
    player().Wait(0.5);
    // Kept for a comparison by address: after the failed uploads the bar must hold this very
    // sprite, not a reloaded copy.
    const engine::Sprite* before = BarPicture();
    ASSERT_NE(before, nullptr);

    const auto bad = data.path / "bad.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // picker reads the file.
    std::ofstream(bad) << "not a picture";
    OpenChooser();
    engine::testing::LogCapture log;
    PickPhoto(bad);
    // The second attempt starts from the chooser as well, so it also proves that the first failure
    // left the chooser usable.
    PickPhoto(data.path / "missing.png");
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "2");
    EXPECT_EQ(BarPicture(), before);
    // A refused file must not be copied into the data folder, where it would be taken for the
    // saved photo.
    EXPECT_FALSE(std::filesystem::exists(data.path / "headPic.png"));
    ExpectPasses(player().ExpectActive(chooser, true));

    ExpectPasses(player().Click(std::string(chooser) + "/Content/UpLoad"));
    player().Frames(1);
    ExpectPasses(player().Click(std::string(picker) + "/Content/Cancel"));
    player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "2");
    ExpectPasses(player().ExpectActive(chooser, true));
}

TEST_F(Profile, AChoiceIsReportedOnceEvenWhenPressedTwice) {
    OpenChooser();
    ExpectPasses(player().Click(std::string(chooser) + "/Content/HeadPicList/Viewport/Content/Pic4"));
    // Pressed with no time in between, while the chooser is still closing after the first press.
    // The first choice wins, so a late press cannot replace what was already reported.
    ExpectPasses(player().Click(std::string(chooser) + "/Content/HeadPicList/Viewport/Content/Pic5"));
    player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "4");
    ExpectPasses(player().ExpectSprite(Bar("HeadPic"), "4"));
}

TEST_F(Profile, ANameIsStoredAndShownAlsoAfterReentry) {
    TypeName("Queen of Hearts");
    ExpectPasses(player().Click(std::string(nameInput) + "/Content/Ok"));
    EXPECT_EQ(PlayerGlobalData::PlayerName(), "Queen of Hearts");
    ExpectPasses(player().ExpectText(Bar("UserName"), "Queen of Hearts"));
    player().Wait(0.5);
    EXPECT_EQ(player().Find(nameInput), nullptr);

    ReenterLobby();
    ExpectPasses(player().ExpectText(Bar("UserName"), "Queen of Hearts"));
}

// The widest names allowed stay on one line in the bar, at a size that can be read.
TEST_F(Profile, ASixteenCharacterNameStaysOnOneReadableLine) {
    // Sixteen characters is the longest name accepted. The row of W is the widest case, and the
    // other two mix narrow letters with a hyphen or spaces, where a line could break.
    for (const char* name : {"WWWWWWWWWWWWWWWW", "Sixteen-chars-ok", "Queen of Hearts!"}) {
        TypeName(name);
        ExpectPasses(player().Click(std::string(nameInput) + "/Content/Ok"));
        player().Wait(0.5);
        const engine::Object* bar = player().Find(Bar("UserName"));
        ASSERT_NE(bar, nullptr);
        const auto* text = bar->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, name);
        const engine::Vector2 unwrapped = text->PreferredSize();
        EXPECT_LE(unwrapped.x, bar->RectSize().x + 0.5f)
            << name << " fits the bar's width on one line: " << unwrapped.x << " at "
            << text->ShownFontSize();
        // Two lines would need about twice the font size in height, so staying below one and a
        // half times proves a single line. The next check keeps the text from passing by shrinking
        // until it is unreadable.
        EXPECT_LT(unwrapped.y, 1.5f * static_cast<float>(text->ShownFontSize())) << name << " takes one line";
        EXPECT_GE(text->ShownFontSize(), 11) << name;
    }
}

TEST_F(Profile, NamesAreMeasuredInCodePointsWithoutControlCharacters) {
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused, the old name stays
    } cases[] = {
        {"Sixteen-chars-ok", "Sixteen-chars-ok"},
        // Sixteen code points in 24 bytes.
        {"\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9\xC3\xA9",
         "\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9\xC3\xA9"},
        {"Seventeen-chars-x", nullptr},
        {"  ", "  "},
    };
    for (const auto& c : cases) {
        // A known old name is put back before each case, so a refused entry can be told from one
        // that was stored.
        PlayerGlobalData::PlayerName("Before");
        TypeName(c.typed);
        // For the name that is too long, Enter has already ended the edit and disabled Ok, so this
        // press does nothing and the dialog stays open with its tip.
        ExpectPasses(player().Click(std::string(nameInput) + "/Content/Ok"));
        player().Wait(0.5);
        EXPECT_EQ(PlayerGlobalData::PlayerName(), c.stored != nullptr ? c.stored : "Before") << c.typed;
        if (c.stored == nullptr) {
            ExpectPasses(player().ExpectText(std::string(nameInput) + "/Content/TipText",
                                             "Name is too long.Up to 16 characters"));
            const auto* ok = player().Find(std::string(nameInput) + "/Content/Ok");
            ASSERT_NE(ok, nullptr);
            EXPECT_FALSE(ok->GetComponent<engine::Button>()->interactable);
            // A refused name leaves the dialog open. It is closed here so that the check below
            // holds and the next case starts from the bar.
            ExpectPasses(player().Click(std::string(nameInput) + "/Content/Close"));
            player().Wait(0.5);
        }
        EXPECT_EQ(player().Find(nameInput), nullptr) << c.typed;
    }
    // Control characters never reach the store, and a name of nothing else is refused.
    EXPECT_EQ(PlayerInputNameUICtrl::CleanName("Ann\tie\x7F\xC2\x85"), "Annie");
    EXPECT_EQ(PlayerInputNameUICtrl::CleanName("\n\r"), "");
}

// An absent dialog also gives false, so a test that expects a disabled button checks separately
// that the dialog is open.
bool OkIsInteractable(engine::SceneDriver& player) {
    const auto* ok = player.Find(std::string(nameInput) + "/Content/Ok");
    return ok != nullptr && ok->GetComponent<engine::Button>()->interactable;
}

TEST_F(Profile, OkStaysNonInteractableWhileTheNameIsEmpty) {
    PlayerGlobalData::PlayerName("Before");
    ExpectPasses(player().Click(Bar("ChangeName")));
    player().Wait(0.4);
    EXPECT_FALSE(OkIsInteractable(player())) << "nothing typed yet";
    // The press on the disabled button must have no effect: the old name stays, the dialog stays
    // open and no tip appears.
    ExpectPasses(player().Click(std::string(nameInput) + "/Content/Ok"));
    player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::PlayerName(), "Before");
    ExpectPasses(player().ExpectActive(nameInput, true));
    ExpectPasses(player().ExpectActive(std::string(nameInput) + "/Content/TipText", false));

    ExpectPasses(player().Click(std::string(nameInput) + "/Content/InputContent"));
    ExpectPasses(player().Type("A"));
    EXPECT_TRUE(OkIsInteractable(player())) << "one character";
    ExpectPasses(player().PressKey(engine::Key::Backspace));
    EXPECT_FALSE(OkIsInteractable(player())) << "erased again";
    // Only control characters: nothing is left to store.
    ExpectPasses(player().Type("\t"));
    // Enter ends the edit, and with the tab removed the name is empty. That disables Ok but shows
    // no tip, since the tip is about names that are too long.
    ExpectPasses(player().PressKey(engine::Key::Enter));
    EXPECT_FALSE(OkIsInteractable(player()));
    ExpectPasses(player().ExpectActive(std::string(nameInput) + "/Content/TipText", false));
}

TEST_F(Profile, AnOverLongNameShowsTheTipWhenOkIsPressedBeforeTheEditEnds) {
    PlayerGlobalData::PlayerName("Before");
    ExpectPasses(player().Click(Bar("ChangeName")));
    player().Wait(0.4);
    ExpectPasses(player().Click(std::string(nameInput) + "/Content/InputContent"));
    ExpectPasses(player().Type("Seventeen-chars-x"));
    EXPECT_TRUE(OkIsInteractable(player())) << "the length is judged when the edit ends";
    // Pressing Ok is what ends the edit here, so the length check has to come before the store.
    // Otherwise the seventeen characters would be saved by the same press.
    ExpectPasses(player().Click(std::string(nameInput) + "/Content/Ok"));
    player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::PlayerName(), "Before");
    ExpectPasses(player().ExpectActive(nameInput, true));
    ExpectPasses(player().ExpectText(std::string(nameInput) + "/Content/TipText",
                                     "Name is too long.Up to 16 characters"));
    EXPECT_FALSE(OkIsInteractable(player()));
}

TEST_F(Profile, OkWithoutAPathSaysWhatToTypeAndThePickerStays) {
    OpenChooser();
    ExpectPasses(player().Click(std::string(chooser) + "/Content/UpLoad"));
    player().Frames(1);
    // The tip starts empty, so the text found later must come from pressing Ok.
    ExpectPasses(player().ExpectText(std::string(picker) + "/Content/Tip", ""));
    for (const char* typed : {"", "   "}) {
        // The empty case presses Ok with the field untouched; the second case types three spaces,
        // which must count as no path too.
        if (*typed != '\0') {
            ExpectPasses(player().Click(std::string(picker) + "/Content/Path"));
            ExpectPasses(player().Type(typed));
        }
        ExpectPasses(player().Click(std::string(picker) + "/Content/Ok"));
        player().Wait(0.5);
        ExpectPasses(player().ExpectActive(picker, true));
        ExpectPasses(player().ExpectText(std::string(picker) + "/Content/Tip", "Type the path of a picture"));
    }
    // A path typed after the tip still goes through.
    ExpectPasses(player().Click(std::string(picker) + "/Content/Path"));
    // Erases the three spaces left by the second case, so the path typed next does not begin with
    // them.
    for (int i = 0; i < 3; ++i) {
        ExpectPasses(player().PressKey(engine::Key::Backspace));
    }
    ExpectPasses(player().Type(Resource("Sprite/Icons/coin").string()));
    ExpectPasses(player().Click(std::string(picker) + "/Content/Ok"));
    player().Wait(0.6);
    // The index of an uploaded photo shows that the picker recovered from the two refusals and
    // delivered the file.
    EXPECT_EQ(PlayerGlobalData::playerUseHeadPicIndex(), "-1");
}

} // namespace
