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
    auto image = images[page].lock();
    if (!image)
        images[page] = image = std::make_shared<Image>(pages[page].size, pages[page].packedPixels);
    return image;
}

Clip::Clip(std::shared_ptr<const LoadedPack> source, std::size_t timelineIndex)
    : pack(std::move(source))
    , timeline(pack->clips[timelineIndex])
    , pages(pack->pages.size())
{
    name = timeline.name;
    for (const auto page : timeline.pages)
        pages[page] = pack->pageImage(page);
    for (const auto& held : timeline.innerClips)
        innerClips.push_back(std::make_shared<Clip>(pack, held.clip));
}

void Clip::gotoAndStop(int frame)
{
    show(frame);
    stop();
}

void Clip::gotoAndPlay(int frame)
{
    show(frame);
    play();
}

void Clip::playOnce()
{
    loops = false;
    gotoAndPlay(1);
}

void Clip::show(int number)
{
    const Pack::Frame& before = frame();
    current = std::clamp(number, 1, totalFrames());
    if (&before == &frame())
        return;
    for (std::size_t i = 0; i < innerClips.size(); ++i) {
        if (showsInner(frame(), i) && !showsInner(before, i))
            innerClips[i]->gotoAndPlay(1);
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

void Clip::forgetPixels() const
{
    for (const auto page : timeline.pages)
        pages[page]->forgetPixels();
}

void Clip::advanceFrame()
{
    for (const ClipPtr& held : innerClips)
        held->advanceFrame();
    if (playing && (loops || !onLastFrame()))
        show(current % totalFrames() + 1);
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
