#pragma once

#include "art/Layout.h"
#include "platform/Pack.h"

#include <set>

namespace studio {

// Learns how large, and how much of, each drawing is ever shown; then bakes just that into a pack's pages.
class Atlas {
public:
    struct Entry {
        std::uint32_t sprite;
        Matrix pixelsToDrawing;
    };

    void note(const Placed&, const std::string& clipName, const std::optional<Rect>& window);
    // Fills in the pack's pages, sprites and hit masks.
    void bake(platform::Pack&);
    // Nothing for a drawing of which no pixel is ever seen.
    std::optional<Entry> find(const Placed&) const;

private:
    // A drawing that is shown at very different sizes is baked once for each, or the small one would shimmer.
    using Variant = std::tuple<std::string_view, Tint, int>;

    struct Need {
        const Drawing* drawing = nullptr;
        Tint tint;
        double pixelsPerUnit = 0;
        Rect area;
        std::set<std::string> users;
        std::optional<Image> image;
        std::optional<Entry> entry;
    };

    static Variant variantOf(const Placed&);
    static void render(Need&);

    std::map<Variant, Need> needs;
};

} // namespace studio
