/*
 * Imports files made in a temporary folder and checks what PhotoImport leaves at the destination.
 * One test puts a real PNG, drawn with SDL, over an existing file; the other offers inputs that
 * must be refused and reads the old content back after each. Two helpers supply the PNGs, a
 * complete one and a bare header.
 */
#include "platform/PhotoImport.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::testing::LogCapture;
using engine::testing::TempFolder;

void WritePng(const std::filesystem::path& file, int width, int height) {
    // An ASSERT macro returns from the function it stands in, so this helper has to return void,
    // and a failure here does not end the calling test.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

// A PNG header that claims a size, with nothing behind it.
void WriteClaimedPng(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // The most significant byte goes first: 5000 is 0x1388, so bytes 16 to 19 become 0, 0,
        // 0x13, 0x88.
        head[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        head[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

TEST(PhotoImport, APictureIsWrittenAsPngOverTheDestination) {
    TempFolder folder;
    WritePng(folder.path / "pick.png", 64, 48);
    const auto destination = folder.path / "headPic.png";
    std::ofstream(destination) << "old";
    ASSERT_TRUE(PhotoImport::Import(folder.path / "pick.png", destination));
    const auto size = PhotoImport::StatedSize(destination);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 64U);
    EXPECT_EQ(size->height, 48U);
    EXPECT_FALSE(std::filesystem::exists(destination.string() + ".tmp"));
}

TEST(PhotoImport, RefusesWhatIsNotAUsablePictureAndKeepsTheOldOne) {
    TempFolder folder;
    const auto destination = folder.path / "headPic.png";
    std::ofstream(destination) << "old";
    WriteClaimedPng(folder.path / "huge.png", 100000, 100000);
    WriteClaimedPng(folder.path / "wide.png", 5000, 10);
    // The stated size is modest here, so the refusal has to come from what is absent after the
    // header.
    WriteClaimedPng(folder.path / "broken.png", 10, 10);
    folder.Write("text.png", "not a picture at all");
    std::filesystem::create_directory(folder.path / "folder.png");
    for (const char* name : {"huge.png", "wide.png", "broken.png", "text.png", "folder.png", "absent.png"}) {
        // A fresh capture per name keeps one refusal's message from satisfying the next check.
        LogCapture log;
        EXPECT_FALSE(PhotoImport::Import(folder.path / name, destination)) << name;
        EXPECT_NE(log.Text().find("Photo:"), std::string::npos) << name;
        std::ifstream in(destination);
        std::string kept;
        in >> kept;
        EXPECT_EQ(kept, "old") << name;
    }
}

} // namespace
