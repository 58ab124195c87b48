/*
 * Writes a pack to bytes, reads it back, and tells whether a sprite covers a pixel. The clip names
 * come first, then the pages, then one compressed block with the other tables, so clipNames can
 * stop after the first part. parse must read in exactly the order in which serialize writes. It
 * checks the sprites before any timeline, and each timeline before adding it, because later
 * lookups use the indices as they are.
 */
#include "platform/Pack.h"

namespace platform {

namespace {

void require(bool holds)
{
    if (!holds)
        throw LoadError("its tables contradict each other");
}

void writeTimeline(ByteWriter& out, const Pack::Timeline& clip)
{
    out.putArray(clip.frames);
    out.putArray(clip.pages);
    out.putCount(clip.innerClips.size());
    for (const auto& inner : clip.innerClips) {
        out.putText(inner.name);
        out.put(inner.clip);
    }
}

std::vector<std::string> readNames(ByteReader& in)
{
    std::vector<std::string> names;
    for (auto left = in.getCount(); left > 0; --left)
        names.emplace_back(in.getText());
    return names;
}

Pack::Timeline readTimeline(ByteReader& in, const std::string& name)
{
    Pack::Timeline clip;
    clip.name = name;
    clip.frames = in.getArray<Pack::Frame>();
    clip.pages = in.getArray<std::uint16_t>();
    // Braces evaluate from left to right, so the name is read before the clip number, as written.
    for (auto left = in.getCount(); left > 0; --left)
        clip.innerClips.push_back({std::string(in.getText()), in.getCount()});
    return clip;
}

void checkSprites(const Pack& pack)
{
    for (const auto& [size, pixels] : pack.pages)
        require(std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= Pack::largestPage);
    for (const auto& sprite : pack.sprites) {
        require(sprite.page < pack.pages.size());
        const Size page = pack.pages[sprite.page].size;
        require(sprite.x + sprite.width <= page.width && sprite.y + sprite.height <= page.height);
        // A sprite of 20 by 10 has a stride of 20 / 16 + 1 = 2 bytes and 10 / 2 + 1 = 6 rows, so
        // it needs 12 bytes.
        require(sprite.firstMaskByte + sprite.maskSize() <= pack.hitMasks.size());
    }
}

void checkTimeline(const Pack& pack, const Pack::Timeline& clip)
{
    require(!clip.frames.empty());
    // Marks the pages that the timeline names. A sprite on any other page is refused below, so the
    // list covers all that the clip itself places.
    std::vector<bool> listed(pack.pages.size());
    for (const auto page : clip.pages) {
        require(page < listed.size());
        listed[page] = true;
    }
    // The clip being checked is not in the pack yet, so only earlier clips pass and no clip can
    // contain itself.
    for (const auto& inner : clip.innerClips)
        require(inner.clip < pack.clips.size());
    for (const auto& frame : clip.frames) {
        // Widened before adding, so that 32-bit values do not wrap round. It must hold before
        // placementsOf takes the span.
        require(std::size_t(frame.firstPlacement) + frame.placementCount <= pack.placements.size());
        for (const auto& placed : pack.placementsOf(frame)) {
            // Crops count from 1, so the size itself is still a valid number.
            require(placed.crop <= pack.crops.size());
            if (placed.flags & Pack::Placement::IsInnerClip)
                require(placed.index < clip.innerClips.size());
            else
                require(placed.index < pack.sprites.size() && listed[pack.sprites[placed.index].page]);
        }
    }
}

} // namespace

bool Pack::spriteCovers(const Sprite& sprite, Point pixel) const
{
    // Outside the sprite the bit would belong to another row or another sprite's mask.
    if (!sprite.localRect().contains(pixel))
        return false;
    // For pixel (5, 3) of a sprite 20 wide whose mask starts at byte 0, the bit is 1 * 2 * 8 + 2 =
    // 18: byte 2, bit 2 from the lowest.
    const std::size_t bit = sprite.maskBit(int(pixel.x), int(pixel.y));
    return hitMasks[bit / 8] >> bit % 8 & 1;
}

Bytes Pack::serialize() const
{
    ByteWriter tables;
    tables.putArray(sprites);
    tables.putArray(hitMasks);
    tables.putArray(crops);
    tables.putArray(placements);
    // The timelines carry no names here; parse matches them to the names at the front by order.
    for (const Timeline& clip : clips)
        writeTimeline(tables, clip);

    ByteWriter out;
    out.putCount(clips.size());
    for (const Timeline& clip : clips)
        out.putText(clip.name);
    out.putCount(pages.size());
    for (const Page& page : pages) {
        out.put(page.size);
        out.putText(*page.packedPixels);
    }
    out.putText(compress(tables.bytes));
    // A member of a local is not moved by itself, so without the move the bytes would be copied.
    return std::move(out.bytes);
}

std::vector<std::string> Pack::clipNames(ByteView serialized)
{
    ByteReader in(serialized);
    return readNames(in);
}

Pack Pack::parse(ByteView bytes)
{
    Pack pack;
    ByteReader in(bytes);
    const auto names = readNames(in);
    for (auto left = in.getCount(); left > 0; --left)
        pack.pages.push_back({in.get<Size>(), std::make_shared<const Bytes>(in.getText())});

    const Bytes unpacked = decompress(in.getText());
    ByteReader tables(unpacked);
    pack.sprites = tables.getArray<Sprite>();
    pack.hitMasks = tables.getArray<std::uint8_t>();
    pack.crops = tables.getArray<Matrix>();
    pack.placements = tables.getArray<Placement>();
    checkSprites(pack);
    for (const std::string& name : names) {
        Timeline clip = readTimeline(tables, name);
        checkTimeline(pack, clip);
        pack.clips.push_back(std::move(clip));
    }
    return pack;
}

} // namespace platform
