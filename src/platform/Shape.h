#pragma once

#include "platform/Node.h"

namespace platform {

// Filled rectangles. They take hits however transparent the shape is, which is what a veil is for.
class Shape : public Node {
public:
    struct Fill {
        Rect area;
        Colour colour;

        bool operator==(const Fill&) const = default;
    };

    explicit Shape(std::vector<Fill> rectangles)
        : fills(std::move(rectangles))
    {
    }

    std::vector<Fill> fills;

protected:
    Rect pictureBounds() const override;
    bool pictureCovers(Point) const override;
    void drawPicture(DrawList&, const Matrix&, float opacity) const override;
};

} // namespace platform
