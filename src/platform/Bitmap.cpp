/*
 * Keeps a picture whose callers count in design units while its pixels follow the density. Drawing
 * scales up into the pixels, and showing or measuring them scales back down.
 */
#include "platform/Bitmap.h"

#include "platform/Compositor.h"

namespace platform {

namespace {

Size pixelSize(Size units, double density)
{
    // Rounded up so that no part of a unit is lost: 10 units at 1.25 need 13 pixels. An empty
    // length still gets one.
    const auto pixels = [&](int length) { return std::max(1, int(std::ceil(length * density))); };
    return {pixels(units.width), pixels(units.height)};
}

} // namespace

BitmapData::BitmapData(Size size, double density, Colour fill)
    : units(size)
    , pixelsPerUnit(density)
    , pixels(pixelSize(size, density), fill)
{
}

void BitmapData::draw(const Node& node, Point offset)
{
    DrawList quads;
    node.draw(quads, Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * Matrix::translation(offset), 1);
    composite(quads, pixels);
}

Rect BitmapData::visibleBounds() const
{
    const Rect found = pixels.visibleBounds();
    const double k = pixelsPerUnit;
    // At a density of 2, pixels 3 to 10 are units 1.5 to 5, widened to 1 to 5.
    return Rect::between(found.x / k, found.y / k, found.right() / k, found.bottom() / k).roundedOut();
}

BitmapData BitmapData::copy(const Rect& area) const
{
    BitmapData part({int(area.width), int(area.height)}, pixelsPerUnit);
    // The part's own pixel size is used, so the copied image matches its rounding.
    const Rect size = part.pixels.rect();
    part.pixels = pixels.copy(
        {std::round(area.x * pixelsPerUnit), std::round(area.y * pixelsPerUnit), size.width, size.height});
    return part;
}

Rect Bitmap::pictureBounds() const
{
    return {0, 0, double(data->size().width), double(data->size().height)};
}

void Bitmap::drawPicture(DrawList& quads, const Matrix& toTarget, float opacity) const
{
    const Image& image = data->image();
    const double shrink = 1 / data->density();
    quads.push_back({&image, image.stamp(), image.rect(), toTarget * Matrix::scaling(shrink, shrink), opacity});
}

} // namespace platform
