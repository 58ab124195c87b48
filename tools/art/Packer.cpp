/*
 * Turns films into a pack in two passes: the first notes the visible drawings in the atlas and
 * bakes them, the second writes each film's frames as runs of placements that point at baked
 * sprites or at clips already written. Clips are added in the order of the films, so one index
 * serves both lists. The timeline and its pages are scratch space for the film in hand.
 */
#include "art/Packer.h"

#include "art/Atlas.h"

#include <set>

namespace studio {

namespace {

using platform::Pack;

// An inner clip passes on its matrices alone, as its extent is not looked at here; a drawing must
// also keep some area within its crop and the film's window.
bool canBeSeen(const Placed& placed, const Film& film)
{
    if (!placed.matrix.invertible() || (placed.crop && !placed.crop->invertible()))
        return false;
    if (!placed.drawing)
        return true;
    Rect area = placed.matrix.map(placed.drawing->bounds());
    if (placed.crop)
        area = area.intersected(placed.crop->map(platform::unitSquare));
    return !(film.window ? area.intersected(*film.window) : area).empty();
}

class Packer {
public:
    explicit Packer(const std::vector<Film>& all)
        : films(all)
    {
        for (const Film& film : films) {
            for (const Picture& picture : film.frames) {
                for (const Placed& placed : picture) {
                    if (placed.drawing && canBeSeen(placed, film))
                        atlas.note(placed, film.name, film.window);
                }
            }
        }
        // Sprites have to exist before any timeline is added, since addFrame needs their indices,
        // pages and rects.
        atlas.bake(pack);
        for (const Film& film : films)
            addTimeline(film);
    }

    Pack pack;

private:
    void addTimeline(const Film& film)
    {
        timeline = {film.name, {}, {}, {}};
        pages.clear();
        for (std::size_t i = 0; i < film.frames.size(); ++i) {
            // A picture equal to the one just before it reuses that frame, placements and all.
            // Only the neighbour is compared: A A B A stores three runs of placements.
            const bool held = i > 0 && film.frames[i] == film.frames[i - 1];
            timeline.frames.push_back(held ? timeline.frames.back() : addFrame(film, film.frames[i]));
        }
        timeline.pages.assign(pages.begin(), pages.end());
        pack.clips.push_back(std::move(timeline));
    }

    Pack::Frame addFrame(const Film& film, const Picture& picture)
    {
        Pack::Frame frame {std::uint32_t(pack.placements.size()), 0, {}};
        const Matrix toClip = film.toStage.inverted();
        for (const Placed& placed : picture) {
            if (!canBeSeen(placed, film))
                continue;
            Pack::Placement placement {toClip * placed.matrix, placed.alpha};
            placement.flags = placed.takesHits ? Pack::Placement::TakesHits : 0;
            const Rect own
                = placed.drawing ? pointAtSprite(placement, placed) : pointAtInnerClip(placement, placed, film);
            // Nothing has been pushed yet, so a drawing without a sprite leaves no placement. An
            // inner clip stays even if its bounds are empty.
            if (placed.drawing && own.empty())
                continue;
            // This must follow the calls above, which extend the matrix to start from the units
            // that own is measured in.
            Rect covered = placement.matrix.map(own);
            if (placed.crop) {
                placement.crop = cropNumber(toClip * *placed.crop);
                covered = covered.intersected((toClip * *placed.crop).map(platform::unitSquare));
            }
            frame.bounds = frame.bounds.united(covered);
            pack.placements.push_back(placement);
            ++frame.placementCount;
        }
        frame.bounds = film.declaredBounds.value_or(frame.bounds);
        return frame;
    }

    // These two return the bounds of what is placed, in its own units.
    Rect pointAtSprite(Pack::Placement& placement, const Placed& placed)
    {
        const auto entry = atlas.find(placed);
        if (!entry)
            return {};
        placement.index = entry->sprite;
        placement.matrix = placement.matrix * entry->pixelsToDrawing;
        pages.insert(pack.sprites[entry->sprite].page);
        return pack.sprites[entry->sprite].localRect().grown(-1);
    }

    Rect pointAtInnerClip(Pack::Placement& placement, const Placed& placed, const Film& holder)
    {
        // The film in hand joins this list only when it is finished, so a clip can hold neither
        // itself nor a later one.
        const auto earlier = std::ranges::find(pack.clips, placed.innerClip, &Pack::Timeline::name);
        if (earlier == pack.clips.end())
            throw SourceError(
                holder.where, "unknown inner clip " + inQuotes(placed.innerClip) + "; it must stand further up");
        const auto number = std::uint32_t(earlier - pack.clips.begin());
        auto known = std::ranges::find(timeline.innerClips, number, &Pack::InnerClip::clip);
        if (known == timeline.innerClips.end())
            known = timeline.innerClips.insert(known, {placed.innerClip, number});
        // The index counts within this timeline's own list, not the pack's: if clip 7 is the first
        // one held, each placement of it gets 0.
        placement.index = std::uint32_t(known - timeline.innerClips.begin());
        placement.flags |= Pack::Placement::IsInnerClip;
        // The inner clip's placements were stored with its toStage undone, so it is put back here.
        // The bounds returned are those of its first frame alone.
        placement.matrix = placement.matrix * films[number].toStage;
        return earlier->frames[0].bounds;
    }

    std::uint16_t cropNumber(const Matrix& crop)
    {
        // Only the latest crop is compared, so neighbours under one crop share an entry. Numbers
        // count from one: the first crop gets 1, and 65535 is the last that fits.
        if (pack.crops.empty() || pack.crops.back() != crop)
            pack.crops.push_back(crop);
        if (pack.crops.size() > UINT16_MAX)
            throw SourceError(films.back().where, "this folder has too many different crops");
        return std::uint16_t(pack.crops.size());
    }

    const std::vector<Film>& films;
    Atlas atlas;
    Pack::Timeline timeline;
    std::set<std::uint16_t> pages;
};

} // namespace

Pack packFilms(const std::vector<Film>& films)
{
    return std::move(Packer(films).pack);
}

} // namespace studio
