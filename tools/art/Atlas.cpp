/*
 * Collects how large and which part of each drawing is shown, renders that much of it once, and
 * packs the results into pages. Calls must come in order: note for every placement, then bake,
 * then find for placements that were noted. All three reach a need through variantOf, so the same
 * placement leads to the same sprite. Rendering and page painting run in parallel; the steps
 * between them, which number the sprites and give them places, run on one thread.
 */
#include "art/Atlas.h"

#include "common/Files.h"

#include <stb/stb_rect_pack.h>

namespace studio {

namespace {

using platform::Colour;
using platform::Pack;

// Smaller than the limit, so that pages unpack side by side. A sprite that does not fit gets a page to itself.
constexpr int sharedPage = 2048;
// A family with less area than this is pooled with other small ones in arrange, so that it does
// not cost a page.
constexpr double leastPixelsForOwnPage = 80'000;
constexpr int border = 1;
constexpr double mostPixelsPerUnit = 6;
constexpr Colour leastAlphaForHits = 48;

double wantedResolution(const Placed& placed)
{
    // Two pixels for each unit as shown, so scale 1 at detail 1 gives 2, and scale 4 is held at 6.
    // The lower bound keeps the logarithm in variantOf and the divisions in render away from zero.
    return std::clamp(2 * placed.matrix.largestScale() * placed.detail, 0.02, mostPixelsPerUnit);
}

void applyTint(Image& image, Tint tint)
{
    for (Colour& pixel : image.editPixels()) {
        Colour tinted = pixel & platform::black;
        for (const int shift : {0, 8, 16}) {
            // Colours are premultiplied, so the tint is scaled by the pixel's alpha before mixing.
            // A tint channel of 200 at alpha 128 aims for about 100; from 40 and at amount 0.5 the
            // result is 70.
            const double goal = (tint.colour >> shift & 0xff) * (pixel >> 24) / 255.0;
            tinted |= Colour(std::lerp(double(pixel >> shift & 0xff), goal, tint.amount)) << shift;
        }
        pixel = tinted;
    }
}

void addHitMask(Pack& pack, Pack::Sprite& sprite, const Image& image)
{
    // The masks of all sprites lie end to end in one array, so this one starts at the size before
    // it grows. The offset, width and height must be set before maskBit is asked, because its
    // answer indexes the whole array.
    sprite.firstMaskByte = std::uint32_t(pack.hitMasks.size());
    pack.hitMasks.resize(pack.hitMasks.size() + sprite.maskSize());
    const auto& pixels = image.pixels();
    for (int y = 0; y < sprite.height; y += Pack::Sprite::pixelsPerMaskBit) {
        for (int x = 0; x < sprite.width; x += Pack::Sprite::pixelsPerMaskBit) {
            // One pixel, the top left of its block, decides for the whole block.
            if (const std::size_t bit = sprite.maskBit(x, y);
                pixels[std::size_t(y) * sprite.width + x] >> 24 >= leastAlphaForHits)
                pack.hitMasks[bit / 8] |= 1 << bit % 8;
        }
    }
}

using Family = std::vector<stbrp_rect>;

double areaOf(const Family& family)
{
    double area = 0;
    for (const stbrp_rect& member : family)
        area += double(member.w) * member.h;
    return area;
}

// Packs as many of the sprites as fit on one more page, and takes them out of the family.
platform::Size fillPage(Family& waiting, std::uint16_t page, std::vector<Pack::Sprite>& sprites)
{
    // The list must not be empty, and nothing in it may be wider than a shared page, or the clamp
    // below would have crossed limits.
    const int widest = std::ranges::max(waiting, {}, &stbrp_rect::w).w;
    // Aims at a square page: two sprites of 100 x 100 have an area of 20000 and get a width of
    // 141. The height is left open up to the limit, and the page is then cut to what was used.
    const int width = std::clamp(int(std::sqrt(areaOf(waiting))), widest, sharedPage);
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, sharedPage, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
    platform::Size used;
    std::erase_if(waiting, [&](const stbrp_rect& place) {
        if (place.was_packed) {
            sprites[place.id].page = page;
            sprites[place.id].x = std::uint16_t(place.x);
            sprites[place.id].y = std::uint16_t(place.y);
            used = {std::max(used.width, place.x + place.w), std::max(used.height, place.y + place.h)};
        }
        return place.was_packed != 0;
    });
    return used;
}

// Gives every sprite its page and place, and returns the size of each page. Sprites that the same clips use share
// pages, so that showing one clip does not bring the pictures of all the others into memory.
std::vector<platform::Size> arrange(std::vector<Pack::Sprite>& sprites, const std::vector<std::set<std::string>>& users)
{
    std::vector<platform::Size> pages;
    std::map<std::set<std::string>, Family> families;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (std::max(sprites[i].width, sprites[i].height) > sharedPage) {
            sprites[i].page = std::uint16_t(pages.size());
            pages.push_back({sprites[i].width, sprites[i].height});
        } else {
            // The rectangle's id is the sprite's index, by which fillPage finds it again.
            families[users[i]].push_back({int(i), sprites[i].width, sprites[i].height, 0, 0, 0});
        }
    }
    const auto packAll = [&](Family& family) {
        // Ends because a sprite within the limit always fits on an empty page, so each round takes
        // at least one out. The page number is the place the new page is about to get.
        while (!family.empty())
            pages.push_back(fillPage(family, std::uint16_t(pages.size()), sprites));
    };
    Family strays;
    for (auto& [clips, family] : families) {
        if (areaOf(family) < leastPixelsForOwnPage)
            strays.insert(strays.end(), family.begin(), family.end());
        else
            packAll(family);
    }
    packAll(strays);
    return pages;
}

Pack::Page paintPage(std::size_t number, platform::Size size, const Pack& pack, const std::vector<const Image*>& images)
{
    std::vector<Colour> pixels(std::size_t(size.width) * size.height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Image and sprite are matched by index, which needs a pack that had no sprites before
        // bake.
        const Pack::Sprite& sprite = pack.sprites[i];
        for (std::ptrdiff_t y = 0; sprite.page == number && y < sprite.height; ++y)
            std::copy_n(images[i]->pixels().begin() + y * sprite.width, sprite.width,
                pixels.begin() + (sprite.y + y) * size.width + sprite.x);
    }
    return {size, std::make_shared<const platform::Bytes>(platform::compress(platform::bytesOf(pixels)))};
}

} // namespace

Atlas::Variant Atlas::variantOf(const Placed& placed)
{
    // Sizes from 0.6 to 1.5 times the drawn one share a sprite, and so on by factors of 2.5.
    const double step = std::log(wantedResolution(placed) / 3) / std::log(2.5);
    // A resolution of 3 gives step 0, 2 gives -0.44 and so also 0, and 6 gives 0.76 and so 1.
    return {placed.drawing->name(), placed.tint, int(std::ceil(step))};
}

void Atlas::note(const Placed& placed, const std::string& clipName, const std::optional<Rect>& window)
{
    Rect seen = placed.drawing->bounds().grown(2);
    // Brings the window into the drawing's own units, so that parts which never enter it are not
    // rendered.
    if (window)
        seen = seen.intersected(placed.matrix.inverted().map(*window));
    Need& need = needs[variantOf(placed)];
    need.users.insert(clipName.substr(0, clipName.find('/'))); // A live frame is part of its clip.
    // A plain pointer that render follows later, so the drawings must live until bake is done.
    need.drawing = placed.drawing;
    need.tint = placed.tint;
    need.pixelsPerUnit = std::max(need.pixelsPerUnit, wantedResolution(placed));
    need.area = need.area.united(seen);
}

void Atlas::render(Need& need)
{
    const Rect area = need.area.roundedOut();
    if (area.empty())
        return;
    // Keeps the longer side within the largest page, with room for the border on both sides and
    // one pixel for rounding.
    const double fitting = (Pack::largestPage - 2 * border - 1) / std::max(area.width, area.height);
    const double resolution = std::min(need.pixelsPerUnit, fitting);
    const Image whole = need.drawing->render(area, resolution);
    const Rect visible = whole.visibleBounds();
    if (visible.empty())
        return;
    const Rect kept = visible.grown(border);
    Image& image = need.image.emplace(whole.copy(kept));
    if (need.tint.amount > 0)
        applyTint(image, need.tint);
    // Leads from a pixel of the trimmed sprite back to the drawing. At resolution 2 with area.x 10
    // and kept.x 4, pixel 0 lies at 12 and pixel 6 at 15. The sprite number 0 stands in until bake
    // assigns the real one.
    need.entry = {0,
        Matrix::of(1 / resolution, 0, 0, 1 / resolution, area.x + kept.x / resolution, area.y + kept.y / resolution)};
}

void Atlas::bake(Pack& pack)
{
    std::vector<Need*> all;
    all.reserve(needs.size());
    for (auto& [variant, need] : needs)
        all.push_back(&need);
    // Each task writes to its own need, and the map itself does not change meanwhile.
    inParallel(all.size(), [&](std::size_t i) { render(*all[i]); });

    std::vector<const Image*> images;
    std::vector<std::set<std::string>> users;
    for (Need* need : all) {
        if (!need->entry || !need->image)
            continue;
        need->entry->sprite = std::uint32_t(pack.sprites.size());
        Pack::Sprite& sprite = pack.sprites.emplace_back();
        sprite.width = std::uint16_t(need->image->size().width);
        sprite.height = std::uint16_t(need->image->size().height);
        addHitMask(pack, sprite, *need->image);
        images.push_back(&*need->image);
        users.push_back(need->users);
    }
    const auto sizes = arrange(pack.sprites, users);
    // Sized beforehand, so that the threads fill separate elements and nothing moves.
    pack.pages.resize(sizes.size());
    inParallel(sizes.size(), [&](std::size_t page) { pack.pages[page] = paintPage(page, sizes[page], pack, images); });
}

std::optional<Atlas::Entry> Atlas::find(const Placed& placed) const
{
    // Throws for a placement whose variant was never noted; an empty entry means it was noted but
    // has no visible pixel.
    return needs.at(variantOf(placed)).entry;
}

} // namespace studio
