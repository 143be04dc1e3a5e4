// The floor of a start: a bare SDL program that opens a window the way the game does (at the game's
// window size unless told another), presents one frame and says so, then waits to be stopped.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int w = argc > 2 ? std::atoi(argv[1]) : 540, h = argc > 2 ? std::atoi(argv[2]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || w <= 0 || h <= 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 240, 230, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "first frame presented\n");
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
