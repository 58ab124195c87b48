#pragma once

#include "platform/Node.h"
#include "platform/Pack.h"

#include <optional>

namespace platform {

// A pack in use. An atlas page takes up memory only while some clip that draws from it is alive.
class LoadedPack : public Pack {
public:
    explicit LoadedPack(Pack);

    std::shared_ptr<Image> pageImage(std::size_t page) const;

private:
    mutable std::vector<std::weak_ptr<Image>> images;
};

// A timeline of frames, counted from 1. It plays from birth, round and round, until it is stopped.
class Clip : public Node {
public:
    // Frames first to last, both shown.
    struct Span {
        int first, last;
    };

    Clip(std::shared_ptr<const LoadedPack>, std::size_t timelineIndex);

    int currentFrame() const { return current; }
    int totalFrames() const { return int(timeline.frames.size()); }
    bool onLastFrame() const { return current == totalFrames(); }

    // A frame outside the timeline shows the nearest one. Both go back to playing the whole timeline.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play() { playing = true; }
    void stop() { playing = false; }
    // Plays from the first frame and rests on the last.
    void playOnce();
    // Plays `once` through and then goes round `then`, at no cost per frame to whoever asked. A clip held inside
    // another goes back to the start of `then` when it comes into the picture again.
    void playThenLoop(Span once, Span then);

    // A clip drawn inside this one with a playhead of its own, which starts over whenever it comes into the picture.
    Clip& inner(std::string_view innerName) const;
    bool holdsInner(std::string_view innerName) const;

    // For a clip that will not be drawn again soon: its pages are unpacked anew when they are next wanted.
    void forgetPixels() const;

    void advanceFrame() override;

protected:
    Rect pictureBounds() const override { return frame().bounds; }
    bool pictureCovers(Point) const override;
    void drawPicture(DrawList&, const Matrix&, float opacity) const override;
    void letGoOfPicture() const override;

private:
    const Pack::Frame& frame() const { return timeline.frames[current - 1]; }
    void show(int frame);
    int nextFrame();
    Span clamped(Span) const;
    void restart();
    bool showsInner(const Pack::Frame&, std::size_t index) const;
    bool covers(const Pack::Placement&, Point) const;

    std::shared_ptr<const LoadedPack> pack;
    const Pack::Timeline& timeline;
    std::vector<std::shared_ptr<Image>> pages; // By page number; only those this timeline uses are set.
    std::vector<std::shared_ptr<Clip>> innerClips;
    int current = 1;
    bool playing = true;
    bool loops = true;
    std::optional<Span> leadIn; // Played once before the loop.
    Span looped; // The whole timeline unless a span was asked for.
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace platform
