#pragma once

#include "platform/Node.h"

namespace platform {

struct TextStyle {
    std::filesystem::path font;
    int size = 14;
    Colour colour = white;
};

// One line of plain text, for the debug console. The game's own lettering is baked into its art.
class TextField : public Node {
public:
    TextField(Size size, TextStyle textStyle)
        : box(size)
        , style(std::move(textStyle))
    {
    }

    const std::string& text() const { return content; }
    void setText(std::string);
    void eraseLastCharacter();
    void setFocused(bool);

    bool editable = false;
    std::optional<Colour> border;
    Signal<bool> focusChanged;

protected:
    Rect pictureBounds() const override { return {0, 0, double(box.width), double(box.height)}; }
    bool pictureCovers(Point point) const override { return pictureBounds().contains(point); }
    void drawPicture(DrawList&, const Matrix&, float opacity) const override;

private:
    void letter();

    Size box;
    TextStyle style;
    std::string content;
    bool focused = false;
    std::optional<Image> lettering;
};

} // namespace platform
