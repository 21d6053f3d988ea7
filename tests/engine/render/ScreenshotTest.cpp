/*
 * Loads a small scene from a prefab, saves a screenshot and checks chosen pixels of the resulting
 * PNG. The fixture registers the component types and writes the card picture and the prefab into a
 * temporary resource folder, which has to happen before an engine opens it. The main test repeats
 * the check without a render system and with two window sizes, expecting the same picture each
 * time. Another covers a save that cannot succeed.
 */
#include "engine/backend/Screenshot.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RegisterUiComponents.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// This colour and the masked one repeat the hex values in the scene text, #006400 and #0000DC, so
// a change must be made in both places. The two card colours are painted into the card's PNG
// instead.
constexpr SDL_Color background{0, 100, 0, 255};
constexpr SDL_Color cardFace{255, 255, 255, 255};
constexpr SDL_Color cardEdge{200, 0, 0, 255};
constexpr SDL_Color masked{0, 0, 220, 255};

// In reference units (1334 x 750): a card of 150 x 210 centred at (367, 375), a white label
// over (867 .. 1267, 525 .. 625), and a 100 x 100 view centred at (1067, 125) clipping a
// 300 x 300 blue picture.
constexpr const char* scene = R"({
  "name": "Canvas",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
  "children": [
    {"name": "Background", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "Image", "color": "#006400"}]},
    {"name": "Card", "rect": {"size": [150, 210], "pos": [-300, 0]},
     "components": [{"type": "Image", "sprite": "Sprite/Cards/1_b"}]},
    {"name": "Title", "rect": {"size": [400, 100], "pos": [400, 200]},
     "components": [{"type": "Text", "text": "ORVANTA", "fontSize": 60, "alignment": 4,
                     "font": "Fonts/DejaVuSans-Bold"}]},
    {"name": "View", "rect": {"size": [100, 100], "pos": [400, -250]},
     "components": [{"type": "RectMask"}],
     "children": [{"name": "Picture", "rect": {"size": [300, 300]},
                   "components": [{"type": "Image", "color": "#0000DC"}]}]}
  ]
})";

class ScreenshotTest : public ::testing::Test {
protected:
    // Runs once for the suite, as the registry is global. The type names in the prefab are looked
    // up there, so registration must come before Instantiate.
    static void SetUpTestSuite() {
        ComponentRegistry::Global().Register<Canvas>("Canvas");
        ComponentRegistry::Global().Register<CanvasGroup>("CanvasGroup");
        RegisterUiComponents();
    }
    ScreenshotTest() {
        // The PNG has the card's size in reference units, 150 x 210, so its 6-pixel edge is also 6
        // units wide in the picture.
        WritePng(folder, "Sprite/Cards/1_b.png", FilledSurface(150, 210, cardFace, cardEdge, 6).get());
        folder.Write("Prefabs/RenderCheck.prefab", scene);
    }
    FontFolder folder;
};

// Keeps the picture beside the build's resources, for a person to look at.
void KeepAsArtefact(const std::filesystem::path& picture, const std::string& name) {
    const auto folder = std::filesystem::path(ORVANTA_RESOURCE_DIR).parent_path() / "render-checks";
    // Both calls report into this error code and it is not read, so failing to keep the picture
    // does not fail the test.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::copy_file(picture, folder / name, std::filesystem::copy_options::overwrite_existing,
                               error);
}

} // namespace

// Whatever the window's size, the picture is the game's reference size, so pictures compare
// across machines and window sizes.
TEST_F(ScreenshotTest, ShowsTheCardTheTextAndTheMaskAtTheReferenceSize) {
    struct Case {
        const char* name;
        std::optional<Vector2> screen; // none: no render system at all (a headless run)
    };
    // The window is half of 1334 x 750 and the large one is one and a half times that, so the
    // shape is the same and only the scale differs.
    const Case cases[] = {
        {"headless", std::nullopt}, {"window", Vector2{667, 375}}, {"large", Vector2{2001, 1125}}};
    for (const Case& c : cases) {
        TestEngine engine(folder.path);
        if (c.screen) {
            engine->AddSystem<RenderSystem>(*engine, std::make_unique<HeadlessRenderer>(*c.screen));
        }
        ASSERT_TRUE(engine->Instantiate("Prefabs/RenderCheck"));
        const auto file = folder.path / (std::string(c.name) + ".png");
        ASSERT_TRUE(SaveScreenshot(*engine, file));
        // Copied before the pixel checks, so a picture that fails them can still be looked at.
        KeepAsArtefact(file, std::string("engine-") + c.name + ".png");

        const SurfacePtr picture(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(picture) << IMG_GetError();
        EXPECT_EQ(picture->w, 1334) << c.name;
        EXPECT_EQ(picture->h, 750) << c.name;
        // PixelAt counts rows from the bottom, so the scene's y-up coordinates can be used
        // unchanged.
        const auto at = [&](float x, float y) {
            return PixelAt(picture.get(), static_cast<int>(x), static_cast<int>(y));
        };
        EXPECT_TRUE(Near(at(367, 375), cardFace)) << c.name << ": the card's face";
        // The card spans 292 to 442 across and 270 to 480 upwards. 294 falls within the 6-pixel
        // edge, 287 is just outside the card, and 485 is just above it.
        EXPECT_TRUE(Near(at(367 - 73, 375), cardEdge)) << c.name << ": the card's edge";
        EXPECT_TRUE(Near(at(367 - 80, 375), background)) << c.name << ": beside the card";
        EXPECT_TRUE(Near(at(367, 375 + 110), background)) << c.name << ": above the card";

        // Every second pixel is sampled in both directions, giving 200 x 50 = 10000 samples. Text
        // must differ from the background in more than 500 of them but in fewer than half, so
        // neither an empty nor a filled box passes.
        int textPixels = 0;
        for (int y = 525; y < 625; y += 2) {
            for (int x = 867; x < 1267; x += 2) {
                textPixels += Near(at(static_cast<float>(x), static_cast<float>(y)), background) ? 0 : 1;
            }
        }
        EXPECT_GT(textPixels, 500) << c.name << ": the title is drawn";
        EXPECT_LT(textPixels, 200 * 50 / 2) << c.name << ": and is text, not a filled box";

        EXPECT_TRUE(Near(at(1067, 125), masked)) << c.name << ": inside the view";
        // The view spans 1017 to 1117 across and 75 to 175 upwards, which puts (1022, 170) five
        // units inside its corner.
        EXPECT_TRUE(Near(at(1067 - 45, 125 + 45), masked)) << c.name << ": inside the view's corner";
        // The blue picture reaches from 917 to 1217 across and from -25 to 275 upwards, so it
        // would cover both this point and the next. Only the mask can make them show the
        // background.
        EXPECT_TRUE(Near(at(1067 + 60, 125), background)) << c.name << ": clipped right of the view";
        EXPECT_TRUE(Near(at(1067, 125 - 60), background)) << c.name << ": clipped below the view";
    }
}

TEST_F(ScreenshotTest, AnUnwritableFileIsReportedAsAFailure) {
    TestEngine engine(folder.path);
    // The parent folder does not exist, and the failure has to come back as false.
    EXPECT_FALSE(SaveScreenshot(*engine, folder.path / "missing-folder" / "shot.png"));
}
