#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngDecoder.h"

namespace {

// SDL_image's decoding, converted to the pictures' format: what the engine's own must match.
SDL_Surface* reference(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// Differences per channel: none, except 16-bit channels, which may round either way to 8 bits.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x)
            largest = std::max(largest, std::abs(ra[x] - rb[x]));
    }
    return largest;
}

std::vector<std::string> pictures() {
    std::vector<std::string> files;
    // Every kind of PNG, and the packaged interface pictures (the largest ones among them).
    for (const char* folder : {ZV_TEST_DATA_DIR "/png", ZV_CONTENT_DIR "/images/ui"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (e.path().extension() == ".png" && e.path().filename() != "truncated.png")
                files.push_back(e.path().string());
    return files;
}

TEST(PngDecoder, GivesSdlImagesPixelsForEveryKindOfPngAndThePackagedPictures) {
    const std::vector<std::string> files = pictures();
    ASSERT_GT(files.size(), 5u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        SDL_Surface* ours = eng::decodePng(file);
        SDL_Surface* theirs = reference(file);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(ours->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        const bool sixteenBit = file.find("16") != std::string::npos;
        EXPECT_LE(largestDifference(ours, theirs), sixteenBit ? 1 : 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// Into memory the caller gives (a texture's, whose rows may be longer than the picture's): the
// same pixels, row by row at the caller's pitch.
TEST(PngDecoder, DecodesIntoTheCallersMemoryAtItsPitch) {
    for (const std::string& file : pictures()) {
        SCOPED_TRACE(file);
        SDL_Surface* whole = eng::decodePng(file);
        ASSERT_NE(whole, nullptr);
        std::vector<Uint8> memory;
        int pitch = 0;
        ASSERT_TRUE(eng::decodePngInto(file, [&](int w, int h, int& rowBytes) -> void* {
            pitch = rowBytes = w * 4 + 12;
            memory.assign(static_cast<size_t>(pitch) * h, 0);
            return memory.data();
        }));
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), whole->w, whole->h,
                                                               32, pitch, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(largestDifference(whole, view), 0);
        SDL_FreeSurface(view);
        SDL_FreeSurface(whole);
    }
    // A target that gives up, or gives rows too short, ends the decoding.
    const std::string file = ZV_CONTENT_DIR "/images/ui/wallpaper.png";
    EXPECT_FALSE(eng::decodePngInto(file, [](int, int, int&) -> void* { return nullptr; }));
    std::vector<Uint8> tooShort(16);
    EXPECT_FALSE(eng::decodePngInto(file, [&](int w, int, int& rowBytes) -> void* {
        rowBytes = w * 4 - 4;
        return tooShort.data();
    }));
}

TEST(PngDecoder, RefusesWhatIsNotAWholePng) {
    const std::string data = ZV_TEST_DATA_DIR "/png/";
    EXPECT_EQ(eng::decodePng(data + "truncated.png"), nullptr);
    EXPECT_EQ(eng::decodePng(data + "missing.png"), nullptr);
    EXPECT_EQ(eng::decodePng(ZV_CONTENT_DIR "/layouts/main.xml"), nullptr);
    std::vector<Uint8> memory;
    EXPECT_FALSE(eng::decodePngInto(data + "truncated.png", [&](int w, int h, int& pitch) {
        pitch = w * 4;
        memory.assign(static_cast<size_t>(pitch) * h, 0);
        return static_cast<void*>(memory.data());
    }));
}

}  // namespace
