/*
 * Checks how sprites are made: by resource path through an engine, straight from a file with a
 * border description beside it, and from a texture fetched by address. Each test has its own
 * temporary folder, into which SetUp writes one 20 x 28 picture. Failures come back as empty
 * results, with an error text from a fetch.
 */
#include "engine/render/Sprite.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr SDL_Color red{220, 20, 30, 255};

class SpriteLoading : public ::testing::Test {
protected:
    void SetUp() override { WritePng(folder, "Sprite/Cards/1_b.png", FilledSurface(20, 28, red).get()); }
    TempFolder folder;
};

} // namespace

TEST_F(SpriteLoading, LoadsHeadlessByPathIgnoringCase) {
    TestEngine engine(folder.path);
    // The path has no extension and differs in case from the file; the sprite's name is taken from
    // the file, 1_b, not from the path asked for.
    const auto sprite = engine->GetResources().Load<Sprite>("sprite/cards/1_B");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "1_b");
    EXPECT_EQ(sprite->size, (Vector2{20, 28}));
    EXPECT_TRUE(sprite->border.IsZero());
    ASSERT_TRUE(sprite->texture);
    EXPECT_TRUE(Near(PixelAt(sprite->texture->Surface(), 3, 3), red));
    EXPECT_FALSE(engine->GetResources().Load<Sprite>("Sprite/Cards/2_b"));
}

TEST_F(SpriteLoading, BorderComesFromTheFileBesideThePicture) {
    struct Case {
        const char* content;
        SpriteBorder expected;
    };
    // Four numbers, none negative, give a border. Two numbers, a negative one or text that is not
    // JSON leave it zero, and the sprite loads all the same.
    const Case cases[] = {
        {R"({"border": [4, 5, 6, 7]})", {4, 5, 6, 7}},
        {R"({"border": [4, 5]})", {}},
        {R"({"border": [4, 5, -6, 7]})", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        folder.Write("Sprite/Cards/1_b.sprite", c.content);
        // Loading straight from the file picks up the .sprite text that was just overwritten.
        const auto sprite = Sprite::LoadFromFile(folder.path / "Sprite/Cards/1_b.png", "Sprite/Cards/1_b");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->border, c.expected) << c.content;
    }
}

TEST_F(SpriteLoading, PictureFromAFileAddressBecomesASprite) {
    const auto fetched =
        Texture::LoadFromAddress("file://" + (folder.path / "Sprite/Cards/1_b.png").string());
    ASSERT_TRUE(fetched.texture) << fetched.error;
    EXPECT_TRUE(fetched.error.empty());
    const auto sprite = Sprite::FromTexture(fetched.texture, "headPic");
    EXPECT_EQ(sprite->size, (Vector2{20, 28}));
    EXPECT_EQ(sprite->name, "headPic");
}

TEST_F(SpriteLoading, FailedFetchSaysWhy) {
    folder.Write("notes.png", "this is no picture");
    struct Case {
        std::string address;
        std::string errorMentions;
    };
    // The message tells a missing file, a file that is no picture and an unsupported kind of
    // address apart; an empty address counts as unsupported.
    const Case cases[] = {
        {"file://" + (folder.path / "headPic.png").string(), "no file"},
        {"file://" + (folder.path / "notes.png").string(), "cannot decode"},
        {"https://example.com/headPic.png", "unsupported address"},
        {"", "unsupported address"},
    };
    for (const Case& c : cases) {
        const auto fetched = Texture::LoadFromAddress(c.address);
        EXPECT_FALSE(fetched.texture) << c.address;
        EXPECT_NE(fetched.error.find(c.errorMentions), std::string::npos) << fetched.error;
    }
    EXPECT_FALSE(Sprite::FromTexture(nullptr, "none"));
}
