// A bare SDL window: the same window and renderer the game asks for, cleared and presented at
// 30 frames per second for a few seconds. What any SDL program of that size costs on this
// machine, to compare the game's own memory with. It writes a line every second, so that a
// benchmark reading its output can look at its memory while it runs.
//
//     zv_bare_window WIDTHxHEIGHT SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int w = 540, h = 960;
    double seconds = 2;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) return 2;
    if (argc > 2) seconds = std::atof(argv[2]);
    // As the game's window: the software renderer draws straight into the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "No video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Zorvik 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 0; SDL_GetTicks64() - start < seconds * 1000; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 20, 18, 51, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            std::printf("ready %s\n", info.name ? info.name : "?");
        } else if (frame % 30 == 0) {
            std::printf("frame %d\n", frame);
        }
        std::fflush(stdout);
        SDL_Delay(33);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
