/*
 * Measures, hit-tests and queues a list of filled rectangles in the shape's own coordinates, one
 * quad for each rectangle that is not empty, in list order.
 */
#include "platform/Shape.h"

namespace platform {

Rect Shape::pictureBounds() const
{
    Rect all;
    for (const Fill& fill : fills)
        all = all.united(fill.area);
    return all;
}

bool Shape::pictureCovers(Point point) const
{
    // Colour plays no part, so a fully transparent fill is hit too.
    return std::ranges::any_of(fills, [&](const Fill& fill) { return fill.area.contains(point); });
}

void Shape::drawPicture(DrawList& quads, const Matrix& toTarget, float opacity) const
{
    for (const auto& [area, colour] : fills) {
        if (!area.empty())
            quads.push_back({nullptr, 0, area, toTarget * Matrix::translation({area.x, area.y}), opacity, colour});
    }
}

} // namespace platform
