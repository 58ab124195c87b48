#pragma once

#include "common/Outline.h"
#include "platform/Compositor.h"

#include <functional>
#include <mutex>

namespace studio {

using platform::Image;
using platform::Matrix;
using platform::Point;
using platform::Rect;

// A still picture in its own units, which can be rendered at any resolution.
class Drawing {
public:
    using Paint = std::function<void(cairo_t*)>;

    Drawing(std::string uniqueName, Paint, std::optional<Rect> knownBounds = {});

    const std::string& name() const { return key; }
    // Found by its pixels, unless it was known.
    Rect bounds() const;
    Image render(const Rect& area, double pixelsPerUnit) const;

private:
    Rect boundsWithin(const Rect& area, double pixelsPerUnit) const;

    std::string key;
    Paint paint;
    mutable std::optional<Rect> box;
    mutable std::once_flag measured;
};

// From "#rrggbb".
platform::Colour colourAt(const Where&, std::string_view);

// A stretch of hose from (0, 0) to (length, 0), with round ends of these diameters.
struct Capsule {
    platform::Colour colour;
    double length;
    double startWidth;
    double endWidth;
    bool square = false; // A stripe: the ends are cut off flat.
};

// Every drawing of a bake, each made once. May be used from several threads.
class Drawings {
public:
    Drawings(Path commonArtFolder, Path folderOfCards);

    // The SVG element with this id in the first folder that has one; "mox/ear" means the common folder "mox".
    const Drawing* find(const Where&, const std::vector<Path>& folders, const std::string& id);
    const Drawing& capsule(const Capsule&);
    // A line of text centred on (0, 0), in the house style sheet's classes.
    const Drawing& lettering(const Where&, const std::string& text, const std::string& classes, const std::string& css);
    // The picture of a play slot's scene, filling the box; nothing while there is no such scene.
    const Drawing* card(int slot, const Rect& box, double cornerRadius);

private:
    struct Element {
        Where where;
        std::shared_ptr<const std::string> contentOfFile;
    };
    using Elements = std::multimap<std::string, Element>;

    const Elements& elementsIn(const Path& folder);
    const Drawing& keep(const std::string& name, const Drawing::Paint&, std::optional<Rect> bounds = {});
    Drawing::Paint svgPainter(const Where&, std::shared_ptr<const std::string> definitions, std::string shown) const;

    Path common;
    Path cards;
    std::string houseStyle;
    std::mutex mutex;
    std::map<Path, Elements> elementsByFolder;
    std::map<std::string, Drawing> made;
};

Path cardFile(const Path& folderOfCards, int content);

} // namespace studio
