#pragma once

#include "art/Drawing.h"

namespace studio {

// A grid of equally large pictures, each with a caption, under a title.
class Page {
public:
    // A caption may run to captionLines lines, parted by "\n".
    Page(const std::string& title, platform::Size cellSize, int cellCount, int columnCount, int captionLines = 1);

    void add(const Image&, const std::string& caption);
    void save(const Path&) const;

private:
    void write(const std::string& text, Point baseline, double size);

    platform::Size cell;
    int columns;
    int filled = 0;
    int captionHeight;
    Image paper;
};

} // namespace studio
