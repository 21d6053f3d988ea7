/*
 * Drives WWWResouceMannager through real picture files in temporary folders and checks what its
 * callbacks receive. A test writes the photo, asks for it by address, runs engine frames so that
 * the fetch can finish, then reads the answers a Listener has kept or the captured log. Sprite
 * requests for one address share a fetch and a cache, which a test must empty before a changed
 * file is read again. Refused and failed requests are still answered, with null or an empty
 * object, and leave an error line in the log.
 */
#include "app/util/WWWResouceMannager.h"

#include "app/data/PlayerGlobalData.h"
#include "engine/os/OsServices.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using engine::testing::TempFolder;
using engine::testing::TestEngine;
using SpritePtr = WWWResouceMannager::SpritePtr;

using engine::testing::LogCapture;

namespace {

// The ASSERT macros return from this helper only, so after a failure here the calling test goes
// on, with the failure recorded.
void WritePng(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    const engine::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << IMG_GetError();
}

// A file that is only a PNG signature and a header stating its size: a few bytes that would
// ask a decoder for width x height pixels.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is passed because the literal holds zero bytes, where a plain C-string
    // constructor would stop.
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::uint32_t value : {width, height}) {
        // The highest byte goes first: 20000 is 0x4E20, so it is written as 00 00 4E 20. The whole
        // result is 29 bytes long.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG start and a start-of-frame stating its size.
std::string JpegHeader(std::uint16_t width, std::uint16_t height) {
    std::string bytes("\xFF\xD8\xFF\xC0\0\x11\x08", 7);
    // Unlike the PNG header, this one states the height before the width, each in two bytes with
    // the high one first, so 20000 becomes 4E 20.
    for (const std::uint16_t value : {height, width}) {
        bytes.push_back(static_cast<char>(value >> 8));
        bytes.push_back(static_cast<char>(value & 0xFF));
    }
    return bytes + std::string("\x03", 1);
}

// Writes down every answer it gets.
struct Listener final : engine::Component {
    std::vector<SpritePtr> sprites;
    std::vector<LoadedObject> objects;
    void TakeSprite(const SpritePtr& sprite) { sprites.push_back(sprite); }
    void TakeObject(const LoadedObject& object) { objects.push_back(object); }
};

// Members are built in the order declared and destroyed in reverse, so both folders exist before
// the engine starts and outlast it. Keep the engine last.
class WWWResouceMannagerTest : public ::testing::Test {
protected:
    WWWResouceMannagerTest() {
        // The data folder given here is the temporary one, which makes PhotoFile() the file that
        // PhotoAddress() leads to.
        engine->AddSystem<engine::OsServices>(engine::OsServices::Identity{"Orvanta", "1.0", dataFolder.path},
                                              engine::OsServices::LinkMode::Record);
    }

    // Asked for at each use instead of being kept in a member, because a destroyed manager is
    // replaced by a new one and a stored reference would dangle.
    static WWWResouceMannager& pictures() { return WWWResouceMannager::instance(); }
    // The address the game builds for the player's photo.
    static std::string PhotoAddress() { return PlayerGlobalData::HeadPicPhotoAddress().value(); }
    std::filesystem::path PhotoFile() const { return dataFolder.path / "headPic.png"; }
    Listener* NewListener(const std::string& name) {
        return engine.scene().CreateObject(name)->AddComponent<Listener>();
    }
    static WWWResouceMannager::SpriteCallback SpriteTo(Listener* listener) {
        return WWWResouceMannager::SpriteCallback::Bind(listener, &Listener::TakeSprite);
    }
    static WWWResouceMannager::ObjectCallback ObjectTo(Listener* listener) {
        return WWWResouceMannager::ObjectCallback::Bind(listener, &Listener::TakeObject);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame();
        }
    }

    TempFolder dataFolder;
    TempFolder elsewhere;
    TestEngine engine;
};

TEST_F(WWWResouceMannagerTest, ThePhotoLoadsIntoASpriteOnALaterFrame) {
    WritePng(PhotoFile(), 4, 3);
    Listener* listener = NewListener("Profile");
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    // A caller may thus finish its own setup after asking, as long as the address is not cached
    // yet.
    EXPECT_TRUE(listener->sprites.empty()) << "a fetch never answers within the call";
    engine.Frame();
    ASSERT_EQ(listener->sprites.size(), 1U);
    const SpritePtr& sprite = listener->sprites[0];
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->size.x, 4);
    EXPECT_EQ(sprite->size.y, 3);
}

TEST_F(WWWResouceMannagerTest, RequestsForOneAddressShareOneFetchAndAnswerInOrder) {
    WritePng(PhotoFile(), 4, 3);
    std::vector<std::string> order;
    std::vector<SpritePtr> got;
    // Each request gets its own owner and name, so the order of the names shows who was answered
    // when, and the sprites can be compared by pointer.
    const auto answer = [&](const char* name, Listener* owner) {
        return WWWResouceMannager::SpriteCallback::Closure(owner,
                                                           [&order, &got, name](const SpritePtr& sprite) {
                                                               order.emplace_back(name);
                                                               got.push_back(sprite);
                                                           });
    };
    const LogCapture log;
    pictures().LoadSprite(PhotoAddress(), answer("first", NewListener("A")));
    // Asked before any frame has run, so the first fetch is still pending and this request joins
    // it.
    pictures().LoadSprite(PhotoAddress(), answer("second", NewListener("B")));
    engine.Frame();
    pictures().LoadSprite(PhotoAddress(), answer("cached", NewListener("C")));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "cached"}))
        << "the cached answer comes within the call";
    ASSERT_EQ(got.size(), 3U);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
    const std::string text = log.Text();
    // The first and last position are equal when the text occurs no more than once, so a second
    // fetch would make them differ.
    EXPECT_EQ(text.find("request : "), text.rfind("request : ")) << "one fetch: " << text;
}

TEST_F(WWWResouceMannagerTest, ClearingTheCacheReadsTheNewPhoto) {
    WritePng(PhotoFile(), 4, 3);
    Listener* listener = NewListener("Profile");
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    engine.Frame();
    WritePng(PhotoFile(), 8, 8);
    // The file is already 8 x 8, yet this request is answered at once with the old 4 x 3 sprite,
    // since the cache is keyed by address and does not look at the file.
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    pictures().Clearm_AllLoaedSprite();
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    engine.Frame();
    ASSERT_EQ(listener->sprites.size(), 3U);
    EXPECT_EQ(listener->sprites[1], listener->sprites[0]) << "kept until the cache is emptied";
    ASSERT_NE(listener->sprites[2], nullptr);
    EXPECT_EQ(listener->sprites[2]->size.x, 8);
}

TEST_F(WWWResouceMannagerTest, OnlyTheDataFolderPhotoIsRead) {
    const std::string data = dataFolder.path.string();
    const std::string other = elsewhere.path.string();
    const std::string otherName = elsewhere.path.filename().string();
    // Every refused address but the web one names a file that exists, so the refusal comes from
    // the address and not from a missing file. The climb works because both temporary folders are
    // expected to share a parent.
    const struct {
        const char* name;
        bool writePhoto;
        std::string address;
        bool loaded;
        const char* logged; // part of the error line, when refused or failed
    } cases[] = {
        {"the photo", true, "file://" + data + "/headPic.png", true, ""},
        {"the photo through a dot segment", true, "file://" + data + "/./headPic.png", true, ""},
        {"a missing photo", false, "file://" + data + "/headPic.png", false, "no file at"},
        {"another picture of the data folder", true, "file://" + data + "/other.png", false, "refused"},
        {"a photo of another folder", true, "file://" + other + "/headPic.png", false, "refused"},
        {"a climb out of the data folder", true, "file://" + data + "/../" + otherName + "/headPic.png",
         false, "refused"},
        {"a web address", true, "https://example.com/headPic.png", false, "refused"},
        {"a bare path", true, data + "/headPic.png", false, "refused"},
    };
    WritePng(dataFolder.path / "other.png", 2, 2);
    WritePng(elsewhere.path / "headPic.png", 2, 2);
    for (const auto& c : cases) {
        std::filesystem::remove(PhotoFile());
        if (c.writePhoto) {
            WritePng(PhotoFile(), 4, 3);
        }
        // The first and third case use the same address. Without emptying the cache, the missing
        // photo would be answered with the sprite loaded earlier.
        pictures().Clearm_AllLoaedSprite();
        Listener* listener = NewListener(c.name);
        const LogCapture log;
        pictures().LoadSprite(c.address, SpriteTo(listener));
        engine.Frame();
        // A refusal is an answer too: exactly one call, carrying a null sprite.
        ASSERT_EQ(listener->sprites.size(), 1U) << c.name;
        EXPECT_EQ(listener->sprites[0] != nullptr, c.loaded) << c.name;
        if (!c.loaded) {
            EXPECT_NE(log.Text().find(std::string("request error : ")), std::string::npos) << c.name;
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.name << ": " << log.Text();
        }
    }
}

// The photo's header is read before anything is decoded: a picture beyond the importer's
// limits is refused with a log line, however small its file.
TEST_F(WWWResouceMannagerTest, APhotoBeyondTheImportLimitsIsRefusedBeforeDecoding) {
    // Growing a file this way appends zero bytes. They follow the end of the PNG data, where a
    // decoder has stopped reading, so the picture stays valid and only the file size changes. The
    // file must be written first.
    const auto pad = [this](std::uintmax_t bytes) { std::filesystem::resize_file(PhotoFile(), bytes); };
    // Each limit is tried on both sides: 4096 pixels load and 4097 do not, 8388608 bytes load and
    // 8388609 do not. Decoding 20000 x 20000 pixels at four bytes each would take 1.6 GB, which is
    // why the stated size must be enough to refuse.
    const struct {
        const char* name;
        std::function<void()> write;
        bool loaded;
        const char* logged;
    } cases[] = {
        {"a small file stating 20000 x 20000",
         [this] { dataFolder.Write("headPic.png", PngHeader(20000, 20000)); }, false, "20000 x 20000 pixels"},
        {"a JPEG header stating 20000 x 20000",
         [this] { dataFolder.Write("headPic.png", JpegHeader(20000, 20000)); }, false,
         "20000 x 20000 pixels"},
        {"a picture one pixel too wide", [this] { WritePng(PhotoFile(), 4097, 1); }, false,
         "4097 x 1 pixels"},
        {"a picture one pixel too tall", [this] { WritePng(PhotoFile(), 1, 4097); }, false,
         "1 x 4097 pixels"},
        {"a picture of a format without a stated size",
         [this] {
             const engine::SurfacePtr surface(
                 SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888));
             // The bytes are a BMP although the name ends in .png, so the content decides and not
             // the extension.
             ASSERT_EQ(SDL_SaveBMP(surface.get(), PhotoFile().c_str()), 0);
         },
         false, "no PNG or JPEG header"},
        {"a picture in a file one byte over 8 MiB",
         [&] {
             WritePng(PhotoFile(), 4, 3);
             pad((8 << 20) + 1);
         },
         false, "8388609 bytes"},
        {"a picture 4096 pixels wide", [this] { WritePng(PhotoFile(), 4096, 1); }, true, ""},
        {"a picture in a file of exactly 8 MiB",
         [&] {
             WritePng(PhotoFile(), 4, 3);
             pad(8 << 20);
         },
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the old photo first means that a write that fails cannot leave the previous
        // case's picture to be tested.
        std::filesystem::remove(PhotoFile());
        c.write();
        pictures().Clearm_AllLoaedSprite();
        Listener* listener = NewListener(c.name);
        const LogCapture log;
        pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
        engine.Frame();
        ASSERT_EQ(listener->sprites.size(), 1U);
        EXPECT_EQ(listener->sprites[0] != nullptr, c.loaded);
        if (!c.loaded) {
            // Every failing case here must be a refusal, unlike a missing file, which is logged as
            // an error of another kind.
            EXPECT_NE(log.Text().find("request error : refused"), std::string::npos) << log.Text();
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        }
    }
}

TEST_F(WWWResouceMannagerTest, ARequesterDestroyedBeforeTheAnswerIsNotCalled) {
    WritePng(PhotoFile(), 4, 3);
    Listener* gone = NewListener("Closed");
    Listener* kept = NewListener("Open");
    pictures().LoadSprite(PhotoAddress(), SpriteTo(gone));
    pictures().LoadSprite(PhotoAddress(), SpriteTo(kept));
    // Both requests wait on the same fetch. Destroying one owner must drop only its callback and
    // leave the fetch running for the other. The pointer to the destroyed listener is not used
    // after this.
    engine.scene().Destroy(&gone->Owner());
    Frames(2);
    ASSERT_EQ(kept->sprites.size(), 1U);
    EXPECT_NE(kept->sprites[0], nullptr);
}

TEST_F(WWWResouceMannagerTest, AManagerDestroyedMidFetchAnswersNoOneAndIsMadeAgain) {
    WritePng(PhotoFile(), 4, 3);
    Listener* listener = NewListener("Profile");
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    // The listener is still alive, so the silence checked below comes from the manager's end and
    // not from a lost owner.
    engine.scene().Destroy(&pictures().Owner());
    Frames(2);
    EXPECT_TRUE(listener->sprites.empty());
    pictures().LoadSprite(PhotoAddress(), SpriteTo(listener));
    engine.Frame();
    // One answer, not two: the new manager knows nothing of the request made to the old one.
    ASSERT_EQ(listener->sprites.size(), 1U);
    EXPECT_NE(listener->sprites[0], nullptr);
}

TEST_F(WWWResouceMannagerTest, TheDownloadQueueAnswersTextureRequestsOneAfterAnother) {
    WritePng(PhotoFile(), 4, 3);
    Listener* wantsSprite = NewListener("WantsSprite");
    Listener* wantsTexture = NewListener("WantsTexture");
    Listener* refused = NewListener("Refused");
    Listener* later = NewListener("Later");
    pictures().LoadRes(PhotoAddress(), typeid(engine::Sprite), ObjectTo(wantsSprite));
    pictures().LoadRes(PhotoAddress(), typeid(engine::Texture), ObjectTo(wantsTexture));
    pictures().LoadRes("file://" + elsewhere.path.string() + "/x.png", typeid(engine::Texture),
                       ObjectTo(refused));
    // The queue takes its requests in turn, so three of them need more than the single frame that
    // one sprite takes.
    Frames(4);
    EXPECT_TRUE(wantsSprite->objects.empty()) << "only textures are handed out";
    ASSERT_EQ(wantsTexture->objects.size(), 1U);
    // Two checks are needed: get_if gives null when the object holds another type, and the shared
    // pointer inside could itself be null.
    const auto* texture = std::get_if<std::shared_ptr<const engine::Texture>>(&wantsTexture->objects[0]);
    ASSERT_TRUE(texture != nullptr && *texture != nullptr);
    ASSERT_EQ(refused->objects.size(), 1U);
    // An empty object tells the requester that the load failed, and the refusal does not stall the
    // queue.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(refused->objects[0]));
    pictures().LoadRes(PhotoAddress(), typeid(engine::Texture), ObjectTo(later));
    ASSERT_EQ(later->objects.size(), 1U) << "a loaded address answers within the call";
    // Comparing the objects compares the shared pointers in them, so this proves the same texture
    // was handed out and not a second copy.
    EXPECT_EQ(later->objects[0], wantsTexture->objects[0]);
}

TEST_F(WWWResouceMannagerTest, SetIconPutsThePhotoOnTheImage) {
    WritePng(PhotoFile(), 4, 3);
    auto* image = engine.scene().CreateObject("HeadPic")->AddComponent<engine::Image>();
    pictures().SetIcon(PhotoAddress(), image);
    // The image is filled in by the fetch's answer, so its sprite can be checked only after a
    // frame.
    engine.Frame();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->size.x, 4);
}

} // namespace
