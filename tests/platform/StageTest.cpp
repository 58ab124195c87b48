/*
 * Tests how the stage turns pointer input into events and passes them from the clip through its
 * root up to the stage. Listeners write words into a shared log, so the order of delivery can be
 * read as a string. A tap presses at one point and releases at another, which shows who gets the
 * release and whether a click follows.
 */
#include "platform/Stage.h"
#include "platform/TestClips.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Point onClip {25, 50}, offClip {500, 500};

struct Delivery : testing::Test {
    Delivery()
    {
        stage->addChild(root);
        root->addChild(clip);
    }

    void note(Node& node, Pointer kind, const std::string& word)
    {
        // The subscription is stored because the listener lasts only as long as it is held. A
        // touch adds its number to the word, and the mouse adds nothing.
        listeners.push_back(node.on(kind, [this, word](PointerEvent& event) {
            log += word + (event.id == mousePointer ? "" : std::to_string(event.id)) + " ";
        }));
    }

    std::string tap(Point down, Point up)
    {
        log.clear();
        stage->pointerDown(mousePointer, down);
        stage->pointerUp(mousePointer, up);
        return log;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size {800, 600});
    NodePtr root = std::make_shared<Node>();
    ClipPtr clip = testBundle().create("flag");
    std::vector<Subscription> listeners;
    std::string log;
};

TEST_F(Delivery, PressReleaseAndClickEachGoFromTheTargetUpToTheDisplay)
{
    // Registered in the reverse of the order expected, so the log cannot be right merely by the
    // order of registration.
    for (const auto& [kind, word] : {std::pair {Pointer::Click, "C"}, {Pointer::Release, "R"}, {Pointer::Press, "P"}}) {
        note(*stage, kind, std::string(word) + "display");
        note(*root, kind, std::string(word) + "root");
        note(*clip, kind, std::string(word) + "clip");
    }
    EXPECT_EQ(tap(onClip, onClip), "Pclip Proot Pdisplay Rclip Rroot Rdisplay Cclip Croot Cdisplay ");
    // The release goes to what lies under the pointer then, and no click follows, not even for the
    // root that heard both.
    EXPECT_EQ(tap(onClip, offClip), "Pclip Proot Pdisplay Rroot Rdisplay ");
    EXPECT_EQ(tap(offClip, offClip), "Proot Pdisplay Rroot Rdisplay Croot Cdisplay ");
}

TEST_F(Delivery, TheListenersAreFixedWhenTheEventStarts)
{
    Subscription meddler = clip->on(Pointer::Click, [&](PointerEvent&) {
        // This is "dropped", the first one noted. A cancelled listener is skipped at once, while
        // one added during the event waits for the next.
        listeners.front().cancel();
        note(*root, Pointer::Click, "added");
        meddler.cancel();
    });
    note(*root, Pointer::Click, "dropped");
    note(*root, Pointer::Click, "kept");
    EXPECT_EQ(tap(onClip, onClip), "kept ");
    EXPECT_EQ(tap(onClip, onClip), "kept added ");
}

TEST_F(Delivery, ATargetThatIsRemovedInItsOwnEventStillPassesItUpButGetsNoClick)
{
    // Both the fixture and the parent let go of the clip in the middle of delivery, yet the root
    // must still hear the release.
    const auto remover
        = clip->on(Pointer::Release, [&](PointerEvent&) { std::exchange(clip, nullptr)->removeFromParent(); });
    note(*clip, Pointer::Click, "click");
    note(*root, Pointer::Release, "release");
    EXPECT_EQ(tap(onClip, onClip), "release ");
}

TEST_F(Delivery, AClickBelongsToTheClipWhateverFrameItShows)
{
    const auto press = clip->on(Pointer::Press, [&](PointerEvent&) { clip->gotoAndStop(3); });
    note(*clip, Pointer::Click, "click");
    // The first frame is clear at 65, so the release finds the clip only because the press has
    // moved it to frame 3.
    EXPECT_EQ(tap(onClip, {65, 50}), "click ");
}

TEST_F(Delivery, AStoppedEventGoesNoFurther)
{
    // Registered before "root" on the same node, so stopping silences the later listeners there as
    // well as those further up.
    const auto stopper = root->on(Pointer::Click, [](PointerEvent& event) { event.stop(); });
    note(*clip, Pointer::Click, "clip");
    note(*root, Pointer::Click, "root");
    note(*stage, Pointer::Click, "display");
    EXPECT_EQ(tap(onClip, onClip), "clip ");
}

TEST_F(Delivery, EachFingerBeginsPressesAndGoesOutUnderItsOwnNumber)
{
    note(*clip, Pointer::TouchBegin, "begin");
    note(*clip, Pointer::TouchOut, "out");
    note(*root, Pointer::Press, "press");
    note(*root, Pointer::Release, "release");
    stage->pointerDown(1, onClip);
    stage->pointerDown(2, onClip);
    stage->pointerMove(1, offClip);
    stage->pointerUp(2, onClip);
    // The position is that of the latest event, even though finger 1 is still down elsewhere.
    EXPECT_EQ(stage->pointer(), onClip);
    stage->pointerUp(1, offClip);
    // Lifting finger 2 sends it out before its release. Finger 1 has already gone out by moving,
    // so it is not sent out twice.
    EXPECT_EQ(log, "begin1 press1 begin2 press2 out1 out2 release2 release1 ");
}

} // namespace
