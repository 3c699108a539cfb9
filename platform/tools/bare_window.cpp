// The yardstick of start-up: a bare SDL2 window that shows one blue frame through SDL's
// renderer, and waits. Run by measure_window.sh.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1296, 972, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!window || !renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0xAA, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event e;;) {
        if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) break;
    }
    SDL_Quit();
    return 0;
}
