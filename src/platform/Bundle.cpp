/*
 * Indexes clip names to a pack and a place in it, and parses a pack only when a clip is asked for.
 * Clips share the opened pack through a weak pointer, unless holdPages has pinned it.
 */
#include "platform/Bundle.h"

namespace platform {

namespace {

constexpr ByteView fileKind = "MOXART2\n";

} // namespace

Bytes Bundle::serialize(std::string_view label, const std::vector<Bytes>& serializedPacks)
{
    ByteWriter out;
    out.putText(label);
    for (const Bytes& pack : serializedPacks)
        out.putText(pack);
    return seal(fileKind, out.bytes);
}

Bundle Bundle::parse(ByteView file)
{
    Bundle bundle;
    ByteReader in(unseal(fileKind, file));
    bundle.bundleLabel = in.getText();
    while (!in.remaining().empty()) {
        const ByteView pack = in.getText();
        std::size_t index = 0;
        for (const std::string& name : Pack::clipNames(pack)) {
            // The shelf's number is taken before the shelf is pushed: the first clip of the second
            // pack gets shelf 1, index 0.
            if (!bundle.timelines.emplace(name, Entry {bundle.shelves.size(), index++}).second)
                throw LoadError("it holds the clip " + name + " twice");
        }
        bundle.shelves.push_back({Bytes(pack)});
    }
    return bundle;
}

std::shared_ptr<const LoadedPack> Bundle::open(const Shelf& shelf)
{
    auto pack = shelf.inUse.lock();
    // The local pointer keeps the new pack alive; the weak one alone would expire at once.
    if (!pack)
        shelf.inUse = pack = std::make_shared<const LoadedPack>(Pack::parse(shelf.serialized));
    return pack;
}

ClipPtr Bundle::create(std::string_view clipName) const
{
    const auto found = timelines.find(clipName);
    if (found == timelines.end())
        throw std::out_of_range("Clip not found: " + std::string(clipName));
    return std::make_shared<Clip>(open(shelves[found->second.shelf]), found->second.index);
}

const std::vector<std::shared_ptr<Image>>& Bundle::holdPages()
{
    // Starts after the packs already held, so a repeated call adds no page twice.
    for (const Shelf& shelf : std::span(shelves).subspan(heldPacks.size())) {
        const auto& pack = heldPacks.emplace_back(open(shelf));
        for (std::size_t page = 0; page < pack->pages.size(); ++page)
            heldPages.push_back(pack->pageImage(page));
    }
    return heldPages;
}

} // namespace platform
