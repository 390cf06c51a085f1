#pragma once

#include "host/sdl/DrawList.h"

namespace host {

/// Whether every triangle of the batch lays its texture's texels one to one on the screen's pixels, each
/// pixel's centre on a texel's centre (a texture this many texels across and down). Filtering between
/// texels then reads only the texel under each pixel, as taking the nearest one does, at less cost.
bool texelsOnPixels(const DrawList& list, const DrawBatch& batch, int textureWidth, int textureHeight);

}  // namespace host
