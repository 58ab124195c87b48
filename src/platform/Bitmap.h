#pragma once

#include "platform/Node.h"

namespace platform {

// Pixels measured in design units but stored at the screen's density, so that they are as sharp as the sprites on them.
class BitmapData {
public:
    BitmapData(Size units, double pixelsPerUnit, Colour fill = transparent);

    Size size() const { return units; }
    const Image& image() const { return pixels; }
    double density() const { return pixelsPerUnit; }

    // Draws the node without its own position, scale and rotation, moved by the offset.
    void draw(const Node&, Point offset = {});
    // The whole units that hold every pixel that is not wholly transparent.
    Rect visibleBounds() const;
    BitmapData copy(const Rect& area) const;

private:
    Size units;
    double pixelsPerUnit;
    Image pixels;
};

// Shows bitmap data. It never takes a hit.
class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> shown)
        : data(std::move(shown))
    {
    }

protected:
    Rect pictureBounds() const override;
    void drawPicture(DrawList&, const Matrix&, float opacity) const override;
    void letGoOfPicture() const override { data->image().letGo(); }

private:
    std::shared_ptr<const BitmapData> data;
};

} // namespace platform
