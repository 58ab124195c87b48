/*
 * Turns SVG elements, capsules, lettering and card images into drawings and keeps each under a
 * name, so that asking again gives the same one. Making a drawing only stores a paint function; it
 * runs when render() calls it on an image, which bounds() also does to measure an unknown size.
 * SVG files are read a folder at a time, on first need, and their contents are shared with the
 * painters. One mutex guards both caches, and the helpers that fill them count on their callers
 * holding it.
 */
#include "art/Drawing.h"

#include "common/Files.h"
#include "data/Content.h"

#include <charconv>
#include <librsvg/rsvg.h>
#include <tinyxml2.h>

namespace studio {

namespace {

// All that can be drawn on: the stage, with room on every side for things that travel.
constexpr Rect drawingBoard {-1600, -1400, 5200, 3600};

// Leaves out the parent itself: an id on the root could not be used, as insideOfRoot() cuts the
// root tag away.
void collectIds(const tinyxml2::XMLElement& parent, const std::function<void(const char*, int)>& found)
{
    for (const auto* element = parent.FirstChildElement(); element; element = element->NextSiblingElement()) {
        if (const char* id = element->Attribute("id"))
            found(id, element->GetLineNum());
        collectIds(*element, found);
    }
}

// What stands between <svg ...> and </svg>.
std::string insideOfRoot(const std::string& svg)
{
    const std::size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

void paintSvg(const Where& where, const std::string& svg, cairo_t* cairo)
{
    // The first use of the text engine is not safe to share, and few drawings have lettering.
    static std::mutex textEngine;
    std::unique_lock lock(textEngine, std::defer_lock);
    if (svg.find("<text") != std::string::npos)
        lock.lock();

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // The same rectangle as the viewBox that svgPainter() writes, so one SVG unit stays one unit
    // of the context and the origin does not move.
    const RsvgRectangle viewport {drawingBoard.x, drawingBoard.y, drawingBoard.width, drawingBoard.height};
    if (handle && rsvg_handle_render_document(handle.get(), cairo, &viewport, &error))
        return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw SourceError(where, error ? error->message : "this cannot be drawn");
}

void setColour(cairo_t* cairo, platform::Colour colour)
{
    cairo_set_source_rgb(cairo, (colour >> 16 & 0xff) / 255.0, (colour >> 8 & 0xff) / 255.0, (colour & 0xff) / 255.0);
}

void paintCapsule(cairo_t* cairo, const Capsule& capsule)
{
    using std::numbers::pi;
    setColour(cairo, capsule.colour);
    if (capsule.square) {
        cairo_rectangle(cairo, 0, -capsule.startWidth / 2, capsule.length, capsule.startWidth);
    } else {
        // The first arc runs round the left end from bottom to top, the second round the right
        // end. Straight lines join them, so unequal widths taper.
        cairo_arc(cairo, 0, 0, capsule.startWidth / 2, pi / 2, pi * 3 / 2);
        cairo_arc(cairo, capsule.length, 0, capsule.endWidth / 2, -pi / 2, pi / 2);
    }
    cairo_fill(cairo);
}

void paintCard(cairo_t* cairo, const Path& file, const Rect& box, double radius)
{
    const platform::CairoSurface picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    const Point size {
        double(cairo_image_surface_get_width(picture.get())), double(cairo_image_surface_get_height(picture.get()))};
    double angle = std::numbers::pi;
    // Each corner gets a quarter circle, the first starting at its leftmost point, so corners()
    // has to go clockwise from the top left.
    for (const Point corner : box.grown(-radius).corners()) {
        cairo_arc(cairo, corner.x, corner.y, radius, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    }
    cairo_clip(cairo);
    // The larger scale fills the box and the clip cuts the excess: a 400 by 400 picture in a 200
    // by 100 box is scaled by 0.5 and loses 50 units above and below.
    const double scale = std::max(box.width / size.x, box.height / size.y);
    cairo_translate(cairo, box.centre().x, box.centre().y);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, picture.get(), -size.x / 2, -size.y / 2);
    cairo_paint(cairo);
}

} // namespace

Drawing::Drawing(std::string uniqueName, Paint painter, std::optional<Rect> knownBounds)
    : key(std::move(uniqueName))
    , paint(std::move(painter))
    , box(knownBounds)
{
}

Rect Drawing::bounds() const
{
    // Measures once, on first need, even with several threads asking. If painting throws, the flag
    // stays unset and the next call tries again.
    std::call_once(measured, [this] {
        if (box)
            return;
        // The whole board at an eighth is only 650 by 450 pixels. One such pixel is 8 units, so
        // growing by 16 leaves two on each side for faint edges. Above 300000 square units the
        // second pass runs at half scale.
        const Rect rough = boundsWithin(drawingBoard, 0.125);
        box = rough.empty() ? rough : boundsWithin(rough.grown(16), rough.width * rough.height > 3e5 ? 0.5 : 1);
    });
    return box.value_or(Rect {});
}

Rect Drawing::boundsWithin(const Rect& area, double pixelsPerUnit) const
{
    const Matrix toUnits = Matrix::of(1 / pixelsPerUnit, 0, 0, 1 / pixelsPerUnit, area.x, area.y);
    return toUnits.map(render(area, pixelsPerUnit).visibleBounds());
}

Image Drawing::render(const Rect& area, double pixelsPerUnit) const
{
    Image image({int(std::ceil(area.width * pixelsPerUnit)), int(std::ceil(area.height * pixelsPerUnit))});
    const auto cairo = platform::cairoContextOn(image);
    // cairo applies the later call first, so the offset is in units: with area.x = 100 and a scale
    // of 2, x = 103 lands on pixel 6.
    cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo.get(), -area.x, -area.y);
    paint(cairo.get());
    return image;
}

platform::Colour colourAt(const Where& where, std::string_view text)
{
    platform::Colour colour = 0;
    // The length is checked first so that the indexing holds, and the parse has to reach the very
    // end, which turns away #12x456.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], &text[6] + 1, colour, 16).ptr != &text[6] + 1)
        throw SourceError(where, inQuotes(text) + " is not a colour such as #7f93b8");
    return colour | platform::black;
}

Path cardFile(const Path& folderOfCards, int content)
{
    return folderOfCards / (std::to_string(content) + ".card.png");
}

Drawings::Drawings(Path commonArtFolder, Path folderOfCards)
    : common(std::move(commonArtFolder))
    , cards(std::move(folderOfCards))
    , houseStyle(readSource(common / "house.css"))
{
}

// Reads a folder once and keeps the result, so later edits on disk go unseen. A file that fails to
// parse throws before anything is kept.
const Drawings::Elements& Drawings::elementsIn(const Path& folder)
{
    if (const auto known = elementsByFolder.find(folder); known != elementsByFolder.end())
        return known->second;
    Elements elements;
    for (const Path& file : filesIn(folder, ".svg")) {
        const std::string svg = readSource(file);
        tinyxml2::XMLDocument document;
        if (document.Parse(svg.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
            throw SourceError({file, document.ErrorLineNum()}, document.ErrorName());
        const auto content = std::make_shared<const std::string>(insideOfRoot(svg));
        collectIds(*document.RootElement(), [&](const char* id, int line) {
            // Repeated ids are kept side by side, so that find() can name both places.
            elements.insert({id, {{file, line}, content}});
        });
    }
    return elementsByFolder[folder] = std::move(elements);
}

// A known name returns the drawing made first and ignores the new paint and bounds, so a name has
// to hold everything that shapes the picture.
const Drawing& Drawings::keep(const std::string& name, const Drawing::Paint& paint, std::optional<Rect> bounds)
{
    return made.try_emplace(name, name, paint, bounds).first->second;
}

// The painter holds this, so it must not be run after the Drawings are gone. The whole file goes
// into defs, where it is not shown itself but references between its elements still resolve.
Drawing::Paint Drawings::svgPainter(
    const Where& where, std::shared_ptr<const std::string> definitions, std::string shown) const
{
    return [this, where, definitions = std::move(definitions), shown = std::move(shown)](cairo_t* cairo) {
        const std::string viewBox = formatNumber(drawingBoard.x) + " " + formatNumber(drawingBoard.y) + " "
            + formatNumber(drawingBoard.width) + " " + formatNumber(drawingBoard.height);
        paintSvg(where,
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='" + viewBox
                + "'><style>" + houseStyle + "</style><defs>" + (definitions ? *definitions : "") + "</defs>" + shown
                + "</svg>",
            cairo);
    };
}

const Drawing* Drawings::find(const Where& where, const std::vector<Path>& folders, const std::string& id)
{
    // Handled before locking, since the inner call takes the mutex itself. With "hands/left" only
    // the folder hands of the common art is searched.
    if (const std::size_t slash = id.find('/'); slash != std::string::npos)
        return find(where, {common / id.substr(0, slash)}, id.substr(slash + 1));
    const std::scoped_lock lock(mutex);
    for (const Path& folder : folders) {
        const auto [first, last] = elementsIn(folder).equal_range(id);
        if (first == last)
            continue;
        const Element& element = first->second;
        if (std::next(first) != last)
            throw SourceError(where,
                inQuotes(id) + " is drawn twice: " + element.where.text() + " and "
                    + std::next(first)->second.where.text());
        return &keep(folder.filename().string() + "/" + id,
            svgPainter(element.where, element.contentOfFile, "<use href='#" + id + "'/>"));
    }
    return nullptr;
}

const Drawing& Drawings::capsule(const Capsule& capsule)
{
    // A square capsule ignores its end width, so the name holds 0 for it and squares that differ
    // only there share one drawing.
    const std::string name = "hose " + std::to_string(capsule.colour) + " " + std::to_string(capsule.length) + " "
        + std::to_string(capsule.startWidth) + " " + std::to_string(capsule.square ? 0 : capsule.endWidth);
    const double radius = std::max(capsule.startWidth, capsule.endWidth) / 2;
    const std::scoped_lock lock(mutex);
    return keep(
        name, [capsule](cairo_t* cairo) { paintCapsule(cairo, capsule); },
        Rect::between(-radius, -radius, capsule.length + radius, radius));
}

const Drawing& Drawings::lettering(
    const Where& where, const std::string& text, const std::string& classes, const std::string& css)
{
    const std::string element
        = "<text text-anchor='middle' class='" + classes + "' style='" + css + "'>" + text + "</text>";
    const std::scoped_lock lock(mutex);
    return keep(element, svgPainter(where, nullptr, element));
}

const Drawing* Drawings::card(int slot, const Rect& box, double cornerRadius)
{
    const Path file = cardFile(cards, mox::contentOfSlot(slot));
    if (!std::filesystem::exists(file))
        return nullptr;
    std::string name = "card";
    for (const double value : {double(slot), box.x, box.y, box.width, box.height, cornerRadius})
        name += " " + formatNumber(value);
    const std::scoped_lock lock(mutex);
    // The lambda copies its values because it runs after this call has returned.
    return &keep(
        name, [=](cairo_t* cairo) { paintCard(cairo, file, box, cornerRadius); }, box);
}

} // namespace studio
