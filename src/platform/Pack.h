#pragma once

#include "platform/Image.h"

namespace platform {

// The clips baked from one folder of art, with the atlas pages they draw from. A bundle holds one or more packs.
struct Pack {
    static constexpr int largestPage = 4096;

    struct Page {
        Size size;
        std::shared_ptr<const Bytes> packedPixels;
    };

    struct Sprite {
        static constexpr int pixelsPerMaskBit = 2; // Along each axis.

        std::uint16_t page = 0;
        std::uint16_t x = 0, y = 0, width = 0, height = 0;
        std::uint16_t padding = 0;
        std::uint32_t firstMaskByte = 0;

        Rect source() const { return {double(x), double(y), double(width), double(height)}; }
        Rect localRect() const { return {0, 0, double(width), double(height)}; }
        std::size_t maskStride() const { return width / (pixelsPerMaskBit * 8) + 1; }
        std::size_t maskSize() const { return maskStride() * (height / pixelsPerMaskBit + 1); }

        // The bit of the pack's hit masks that stands for this pixel.
        std::size_t maskBit(int pixelX, int pixelY) const
        {
            return (firstMaskByte + pixelY / pixelsPerMaskBit * maskStride()) * 8 + pixelX / pixelsPerMaskBit;
        }
    };

    struct Placement {
        enum Flag : std::uint16_t { TakesHits = 1, IsInnerClip = 2 };

        Matrix matrix; // From the sprite's pixels, or the inner clip's units, to the clip's units.
        float alpha = 1;
        std::uint32_t index = 0; // Into the pack's sprites, or the clip's inner clips.
        std::uint16_t crop = 0; // Into the pack's crops, counted from 1; 0 for none.
        std::uint16_t flags = 0;

        bool operator==(const Placement&) const = default;
    };

    struct Frame {
        std::uint32_t firstPlacement = 0;
        std::uint32_t placementCount = 0;
        Rect bounds;
    };

    struct InnerClip {
        std::string name;
        std::uint32_t clip = 0; // Always an earlier clip of the pack, so that none can hold itself.
    };

    struct Timeline {
        std::string name;
        std::vector<Frame> frames;
        std::vector<InnerClip> innerClips;
        std::vector<std::uint16_t> pages;
    };

    std::span<const Placement> placementsOf(const Frame& frame) const
    {
        return std::span(placements).subspan(frame.firstPlacement, frame.placementCount);
    }
    bool spriteCovers(const Sprite&, Point pixel) const;

    Bytes serialize() const;
    // Without unpacking the rest.
    static std::vector<std::string> clipNames(ByteView serialized);
    // Throws LoadError unless every index in it can be trusted.
    static Pack parse(ByteView);

    std::vector<Page> pages;
    std::vector<Sprite> sprites;
    std::vector<std::uint8_t> hitMasks;
    std::vector<Matrix> crops;
    std::vector<Placement> placements;
    std::vector<Timeline> clips;
};

} // namespace platform
