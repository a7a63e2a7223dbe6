/*
 * Writes a small real sprite sheet, picture and XML description, to disk for tests that load one
 * by path. The constructor makes the folder and both files, write() adds more beside them, and the
 * destructor deletes everything, so returned paths are good only while the object lives.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A temporary folder with a sprite sheet: two 16 x 16 cells, 0 opaque green and 1 opaque blue.
class SpriteSheetFiles {
  public:
    SpriteSheetFiles() {
        // Random names: ctest runs the tests of this binary in parallel processes.
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("zv_text_" + std::to_string(random()) + "_" + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 16, 16};
        SDL_Rect right{16, 0, 16, 16};
        SDL_FillRect(picture, &left, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
        SDL_FillRect(picture, &right, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_EQ(IMG_SavePNG(picture, (dir_ / "sprites.png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(picture);
        write("sprites.xml", R"(<sprites file="sprites.png" cell="16" columns="2" count="2"/>)");
    }
    ~SpriteSheetFiles() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the path is returned.
        std::ofstream(dir_ / name) << text;
        return path(name);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};
