#include "platform/Bundle.h"

namespace platform {

namespace {

constexpr ByteView fileKind = "MOXART1\n";

} // namespace

Bytes Bundle::serialize(const std::vector<Bytes>& serializedPacks)
{
    ByteWriter out;
    for (const Bytes& pack : serializedPacks)
        out.putText(pack);
    return seal(fileKind, out.bytes);
}

Bundle Bundle::parse(ByteView file)
{
    Bundle bundle;
    for (ByteReader in(unseal(fileKind, file)); !in.remaining().empty();)
        bundle.add(Pack::parse(in.getText()));
    return bundle;
}

void Bundle::add(Pack pack)
{
    const auto& loaded = packs.emplace_back(std::make_shared<const LoadedPack>(std::move(pack)));
    for (std::size_t i = 0; i < loaded->clips.size(); ++i) {
        if (!timelines.emplace(loaded->clips[i].name, Entry {loaded, i}).second)
            throw LoadError("it holds the clip " + loaded->clips[i].name + " twice");
    }
}

ClipPtr Bundle::create(std::string_view clipName) const
{
    const auto found = timelines.find(clipName);
    if (found == timelines.end())
        throw std::out_of_range("Clip not found: " + std::string(clipName));
    return std::make_shared<Clip>(found->second.pack, found->second.index);
}

const std::vector<std::shared_ptr<Image>>& Bundle::holdPages()
{
    heldPages.clear();
    for (const auto& pack : packs) {
        for (std::size_t page = 0; page < pack->pages.size(); ++page)
            heldPages.push_back(pack->pageImage(page));
    }
    return heldPages;
}

} // namespace platform
