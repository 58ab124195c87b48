/*
 * Plays the timelines of a pack and turns the current frame into quads or hit answers. A clip
 * shares ownership of its pack and of the atlas pages its timeline uses, while the pack holds
 * those pages only weakly. Every move of the playhead goes through show, which restarts inner
 * clips that have just come into the picture. Drawing and hit testing walk the same placements and
 * descend into inner clips.
 */
#include "platform/Clip.h"

namespace platform {

using Placement = Pack::Placement;

LoadedPack::LoadedPack(Pack pack)
    : Pack(std::move(pack))
    , images(pages.size())
{
}

std::shared_ptr<Image> LoadedPack::pageImage(std::size_t page) const
{
    // The slot is weak, so it is empty before the first use and again once the last holder of that
    // page is gone; then the image is made afresh.
    auto image = images[page].lock();
    if (!image)
        images[page] = image = std::make_shared<Image>(pages[page].size, pages[page].packedPixels);
    return image;
}

// The initialisers run in the order the header declares the members: timeline refers into pack,
// and totalFrames reads timeline.
Clip::Clip(std::shared_ptr<const LoadedPack> source, std::size_t timelineIndex)
    : pack(std::move(source))
    , timeline(pack->clips[timelineIndex])
    , pages(pack->pages.size())
    , looped {1, totalFrames()}
{
    name = timeline.name;
    for (const auto page : timeline.pages)
        pages[page] = pack->pageImage(page);
    for (const auto& held : timeline.innerClips)
        innerClips.push_back(std::make_shared<Clip>(pack, held.clip));
}

void Clip::gotoAndStop(int frame)
{
    leadIn.reset();
    looped = {1, totalFrames()};
    show(frame);
    stop();
}

void Clip::gotoAndPlay(int frame)
{
    gotoAndStop(frame);
    play();
}

void Clip::playThenLoop(Span once, Span then)
{
    leadIn = clamped(once);
    looped = clamped(then);
    show(leadIn->first);
    play();
}

Clip::Span Clip::clamped(Span span) const
{
    // In a timeline of 10 frames {8, 20} becomes {8, 10} and {5, 3} becomes {5, 5}, so last is
    // never below first.
    const int first = std::clamp(span.first, 1, totalFrames());
    return {first, std::clamp(span.last, first, totalFrames())};
}

void Clip::restart()
{
    leadIn.reset();
    show(looped.first);
    play();
}

int Clip::nextFrame()
{
    if (leadIn) {
        // After playThenLoop({1, 5}, {6, 10}), frame 5 ends the lead-in and leads to 6, and from
        // then on 10 leads back to 6.
        if (current >= leadIn->first && current < leadIn->last)
            return current + 1;
        leadIn.reset();
        return looped.first;
    }
    return current >= looped.first && current < looped.last ? current + 1 : looped.first;
}

void Clip::playOnce()
{
    loops = false;
    gotoAndPlay(1);
}

void Clip::show(int number)
{
    // Frames are compared by address within the timeline: the same address means the playhead
    // stayed put, and no inner clip restarts.
    const Pack::Frame& before = frame();
    current = std::clamp(number, 1, totalFrames());
    if (&before == &frame())
        return;
    for (std::size_t i = 0; i < innerClips.size(); ++i) {
        if (showsInner(frame(), i) && !showsInner(before, i))
            innerClips[i]->restart();
    }
}

bool Clip::showsInner(const Pack::Frame& shown, std::size_t index) const
{
    return std::ranges::any_of(pack->placementsOf(shown),
        [&](const Placement& placed) { return (placed.flags & Placement::IsInnerClip) && placed.index == index; });
}

Clip& Clip::inner(std::string_view innerName) const
{
    const auto found = std::ranges::find(timeline.innerClips, innerName, &Pack::InnerClip::name);
    if (found == timeline.innerClips.end())
        throw std::out_of_range("The clip " + timeline.name + " has no inner clip " + std::string(innerName));
    return *innerClips[found - timeline.innerClips.begin()];
}

bool Clip::holdsInner(std::string_view innerName) const
{
    return std::ranges::find(timeline.innerClips, innerName, &Pack::InnerClip::name) != timeline.innerClips.end();
}

void Clip::forgetPixels() const
{
    for (const auto page : timeline.pages)
        pages[page]->forgetPixels();
}

void Clip::letGoOfPicture() const
{
    for (const auto& page : pages) {
        if (page)
            page->letGo();
    }
    for (const ClipPtr& held : innerClips)
        held->letGoOfPictures();
}

void Clip::advanceFrame()
{
    // Inner clips move first: one that show brings in below is restarted afterwards and so keeps
    // its starting frame for this tick.
    for (const ClipPtr& held : innerClips)
        held->advanceFrame();
    if (playing && (loops || !onLastFrame()))
        show(nextFrame());
    Node::advanceFrame();
}

bool Clip::pictureCovers(Point point) const
{
    return std::ranges::any_of(
        pack->placementsOf(frame()), [&](const Placement& placed) { return covers(placed, point); });
}

bool Clip::covers(const Placement& placed, Point point) const
{
    if (!(placed.flags & Placement::TakesHits) || !placed.matrix.invertible())
        return false;
    // Crops are numbered from 1, with 0 for none, and each maps the unit square to the cropped
    // area, so the point is taken back into that square.
    if (placed.crop && !unitSquare.contains(pack->crops[placed.crop - 1].inverted().map(point)))
        return false;
    const Point local = placed.matrix.inverted().map(point);
    if (placed.flags & Placement::IsInnerClip)
        return innerClips[placed.index]->hitTest(local) != nullptr;
    return pack->spriteCovers(pack->sprites[placed.index], local);
}

void Clip::drawPicture(DrawList& quads, const Matrix& toTarget, float opacity) const
{
    for (const Placement& placed : pack->placementsOf(frame())) {
        if (placed.alpha <= 0)
            continue;
        // Marks where this placement's quads begin, so that its crop reaches all that an inner
        // clip added and none of the earlier ones.
        const std::size_t first = quads.size();
        if (placed.flags & Placement::IsInnerClip) {
            if (const Clip& held = *innerClips[placed.index]; held.visible)
                held.draw(quads, toTarget * placed.matrix * held.matrix(), held.alpha * opacity * placed.alpha);
        } else {
            const Pack::Sprite& sprite = pack->sprites[placed.index];
            const Image& page = *pages[sprite.page];
            quads.push_back({&page, page.stamp(), sprite.source(), toTarget * placed.matrix, opacity * placed.alpha});
        }
        for (std::size_t i = first; placed.crop && i < quads.size(); ++i)
            quads[i].crop = toTarget * pack->crops[placed.crop - 1];
    }
}

} // namespace platform
