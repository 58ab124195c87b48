#pragma once

#include "platform/DrawList.h"

#include <cairo/cairo.h>

namespace platform {

// Drawing without a graphics card: bitmaps, screenshots and the window's fall-back all go through here.
void composite(const DrawList&, Image& target);

void savePng(const Image&, const std::filesystem::path&);

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Draws straight into the image's pixels.
CairoContext cairoContextOn(Image&);

} // namespace platform
