#pragma once

#include "platform/Bundle.h"

namespace platform {

// One sprite of 100 x 100 pixels whose left half is red and whose right half is clear, in four clips:
// "flag" shows it at x 0, 10 and 20; "shadow" takes no hits; "cropped" shows its top 50 rows; "holder" has the flag
// inside it on its second and third frames.
inline Pack testPack()
{
    using Placement = Pack::Placement;
    Pack pack;
    Pack::Sprite& sprite = pack.sprites.emplace_back();
    sprite.width = sprite.height = 100;
    pack.hitMasks.resize(sprite.maskSize());
    std::vector<Colour> pixels(10000);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 50; ++x) {
            pixels[y * 100 + x] = 0xffff0000;
            pack.hitMasks[sprite.maskBit(x, y) / 8] |= 1 << sprite.maskBit(x, y) % 8;
        }
    }
    pack.pages.push_back({{100, 100}, std::make_shared<const Bytes>(compress(bytesOf(pixels)))});
    pack.crops = {Matrix::unitSquareTo({0, 0, 100, 50})};
    for (const double x : {0, 10, 20})
        pack.placements.push_back({Matrix::translation({x, 0}), 1, 0, 0, Placement::TakesHits});
    pack.placements.push_back({{}, 1, 0, 0, 0});
    pack.placements.push_back({{}, 1, 0, 1, Placement::TakesHits});
    pack.placements.push_back({{}, 1, 0, 0, Placement::TakesHits | Placement::IsInnerClip});
    const Rect box {0, 0, 100, 100};
    pack.clips
        = {{"flag", {{0, 1, box}, {1, 1, box}, {2, 1, {0, 0, 200, 100}}}, {}, {0}}, {"shadow", {{3, 1, box}}, {}, {0}},
            {"cropped", {{4, 1, box}}, {}, {0}}, {"holder", {{0, 0, {}}, {5, 1, box}, {5, 1, box}}, {{"flag", 0}}, {}}};
    return pack;
}

inline Bundle testBundle()
{
    return Bundle::parse(Bundle::serialize("test", {testPack().serialize()}));
}

} // namespace platform
