/*
 * Loads a picture at reduced size through the host's own surface loader and saves it as a PNG,
 * turning a failed read or write into a BakeError.
 */
#include "HalfPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "BakeError.h"
#include "host/sdl/SdlTexture.h"

namespace bake {

void writeHalfPicture(const std::string& png, const std::string& halfPng) {
    SDL_Surface* half = host::loadSurface({png, {}, 0, 0, {}}, 1);
    if (half == nullptr) {
        throw BakeError(png + ": cannot be read as a picture");
    }
    const int written = IMG_SavePNG(half, halfPng.c_str());
    // Freed before the result is checked, so the throw below cannot leak it.
    SDL_FreeSurface(half);
    if (written != 0) {
        throw BakeError(halfPng + ": cannot be written: " + IMG_GetError());
    }
}

}  // namespace bake
