/*
 * Lays out captioned pictures in a grid under a title and saves the sheet as a PNG. The
 * constructor fixes the paper's size from the expected number of cells, and add fills them row by
 * row, with filled as its only record of the position.
 */
#include "sheet/Page.h"

namespace studio {

namespace {

constexpr int gap = 4;
constexpr int titleHeight = 30;
constexpr int lineHeight = 17;

} // namespace

// Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. The paper's size is
// computed from cell, columns and captionHeight, so the class must declare these before paper.
Page::Page(const std::string& title, platform::Size cellSize, int cellCount, int columnCount, int captionLines)
    : cell(cellSize)
    , columns(std::max(1, std::min(columnCount, cellCount)))
    , captionHeight(3 + lineHeight * captionLines)
    , paper({std::max(480, columns * (cell.width + gap) + gap),
                titleHeight + (cellCount + columns - 1) / columns * (cell.height + captionHeight)},
          0xff2d2033)
{
    write(title, {gap, titleHeight - 9}, 18);
}

void Page::add(const Image& picture, const std::string& caption)
{
    // With 3 columns the fifth picture has filled at 4 and goes to row 1, column 1, both counted
    // from 0. The paper does not grow, so cellCount must cover all calls.
    const int row = filled / columns;
    const Point corner {
        double(gap + filled % columns * (cell.width + gap)), double(titleHeight + row * (cell.height + captionHeight))};
    platform::composite({{&picture, 0, picture.rect(), Matrix::translation(corner)}}, paper);
    const auto lines = split(caption, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i)
        write(lines[i], corner + Point {2, cell.height + 15.0 + double(i) * lineHeight}, i == 0 ? 14 : 12);
    ++filled;
}

void Page::write(const std::string& text, Point baseline, double size)
{
    const auto cairo = platform::cairoContextOn(paper);
    cairo_select_font_face(cairo.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo.get(), size);
    cairo_set_source_rgb(cairo.get(), 1, 0.95, 0.84);
    cairo_move_to(cairo.get(), baseline.x, baseline.y);
    cairo_show_text(cairo.get(), text.c_str());
}

void Page::save(const Path& file) const
{
    platform::savePng(paper, file);
}

} // namespace studio
