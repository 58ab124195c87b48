/*
 * Renders a line of text into an image when its content or focus changes, and when drawn only
 * queues that image and the border. Each change must end in letter(), or the old picture stays.
 * The image has twice the field's resolution, and drawing scales it back by half.
 */
#include "platform/TextField.h"

#include "platform/Log.h"

#include <SDL_ttf.h>

namespace platform {

namespace {

constexpr int oversampling = 2;
constexpr double inset = 2;

std::optional<Image> renderLine(const std::string& text, const TextStyle& style)
{
    if (!TTF_WasInit())
        TTF_Init();
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        TTF_OpenFont(style.font.c_str(), style.size * oversampling), TTF_CloseFont);
    if (!font) {
        report("cannot load " + style.font.string());
        return {};
    }
    // The casts keep the low eight bits of each shift: 0xff336699 gives 0x33, 0x66 and 0x99. The
    // colour's own alpha is ignored.
    const SDL_Color colour {Uint8(style.colour >> 16), Uint8(style.colour >> 8), Uint8(style.colour), 255};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), colour), SDL_FreeSurface);
    // SDL_ttf gives no surface for text of zero width, so an empty field without focus has no
    // lettering.
    if (!line)
        return {};
    Image image({line->w, line->h});
    SDL_PremultiplyAlpha(line->w, line->h, line->format->format, line->pixels, line->pitch, SDL_PIXELFORMAT_ARGB8888,
        image.editPixels().data(), line->w * int(sizeof(Colour)));
    return image;
}

} // namespace

void TextField::setText(std::string text)
{
    content = std::move(text);
    letter();
}

void TextField::eraseLastCharacter()
{
    // In UTF-8 the bytes after a character's first have 10 as their top bits. For c3 a9 the loop
    // drops a9 and the last step drops c3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!content.empty() && continuesCharacter(content.back()))
        content.pop_back();
    if (!content.empty())
        content.pop_back();
    letter();
}

void TextField::setFocused(bool hasFocus)
{
    focused = hasFocus;
    letter();
    focusChanged.emit(hasFocus);
}

void TextField::letter()
{
    lettering = renderLine(focused ? content + "|" : content, style);
}

void TextField::drawPicture(DrawList& quads, const Matrix& toTarget, float opacity) const
{
    if (lettering) {
        // The part shown is in image pixels: a field of 100 by 20 shows at most 200 by 40 of them.
        const Rect shown
            = lettering->rect().intersected(Matrix::scaling(oversampling, oversampling).map(pictureBounds()));
        const Matrix place = Matrix::of(1.0 / oversampling, 0, 0, 1.0 / oversampling, inset, inset);
        // The quad points at the image this field owns, so the list must not be used after the
        // next letter().
        quads.push_back({&*lettering, lettering->stamp(), shown, toTarget * place, opacity});
    }
    if (!border)
        return;
    const double w = box.width;
    const double h = box.height;
    for (const Rect& edge : {Rect {0, 0, w, 1}, Rect {0, h - 1, w, 1}, Rect {0, 0, 1, h}, Rect {w - 1, 0, 1, h}})
        quads.push_back({nullptr, 0, edge, toTarget * Matrix::translation({edge.x, edge.y}), opacity, *border});
}

} // namespace platform
