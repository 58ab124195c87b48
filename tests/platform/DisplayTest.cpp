/*
 * Tests the display tree: hit testing, the playheads of clips, sizes and drawing into bitmaps. The
 * fixture adds named clips from a test bundle to a bare root, and frames pass only when a test
 * advances that root. Many numbers rest on the "flag" clip, which has three frames and on its
 * first is drawn in the left 50 of its 100 units.
 */
#include "platform/Bitmap.h"
#include "platform/TestClips.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Display : testing::Test {
    ClipPtr add(const char* name)
    {
        ClipPtr clip = bundle.create(name);
        root->addChild(clip);
        return clip;
    }

    Bundle bundle = testBundle();
    NodePtr root = std::make_shared<Node>();
};

TEST_F(Display, HitsFollowTheDrawnPixelsThroughScaleMirrorAndRotation)
{
    // The offsets are from the clip's position. At scale 2 the drawn half ends at 100, so 90 hits
    // and 110 does not. A turn of 90 degrees takes (x, y) to (-y, x), so (25, 50) becomes (-50,
    // 25), and mirroring comes before the turn.
    const struct {
        double scaleX, rotation;
        Point drawn, clear;
    } cases[] = {
        {1, 0, {25, 50}, {75, 50}},
        {2, 0, {90, 50}, {110, 50}},
        {-1, 0, {-25, 50}, {-75, 50}},
        {1, 90, {-50, 25}, {-50, 75}},
        {-1, 90, {-50, -25}, {-50, 25}},
    };
    const ClipPtr flag = add("flag");
    flag->moveTo({300, 200});
    for (const auto& each : cases) {
        flag->scaleX = each.scaleX;
        flag->rotation = each.rotation;
        EXPECT_EQ(root->hitTest(flag->position() + each.drawn), flag.get()) << each.scaleX << " " << each.rotation;
        EXPECT_EQ(root->hitTest(flag->position() + each.clear), nullptr) << each.scaleX << " " << each.rotation;
    }
}

TEST_F(Display, OnlyWhatIsShownAndTakesInputShieldsWhatIsUnderIt)
{
    const ClipPtr under = add("flag");
    const ClipPtr over = add("cropped");
    add("shadow");
    // The shadow and this bitmap lie on top, but neither takes input, so the hits below go through
    // them.
    root->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(Size {100, 100}, 1, white)));
    EXPECT_EQ(root->hitTest({25, 25}), over.get());
    EXPECT_EQ(root->hitTest({25, 75}), under.get());
    for (bool Node::*flag : {&Node::visible, &Node::pointerEnabled}) {
        (*over).*flag = false;
        EXPECT_EQ(root->hitTest({25, 25}), under.get());
        (*over).*flag = true;
    }
    // Switching off a parent switches off everything inside it.
    root->pointerEnabled = false;
    EXPECT_EQ(root->hitTest({25, 25}), nullptr);
}

TEST_F(Display, ClipsPlayFromBirthAndGoRoundUnlessToldOtherwise)
{
    const ClipPtr looping = add("flag"), once = add("flag"), stopped = add("flag");
    once->playOnce();
    stopped->gotoAndStop(0);
    for (int i = 0; i < 4; ++i)
        root->advanceFrame();
    // A clip is born on frame 1, so four steps go 2, 3, 1, 2. The clip that plays once stays on 3,
    // and frame 0 counts as 1.
    EXPECT_EQ(looping->currentFrame(), 2);
    EXPECT_EQ(once->currentFrame(), 3);
    EXPECT_EQ(stopped->currentFrame(), 1);
}

TEST_F(Display, ASpanPlaysOnceThenTheLoopGoesRoundAndAHeldClipComesBackToTheLoop)
{
    const ClipPtr flag = add("flag");
    flag->playThenLoop({3, 3}, {1, 2});
    std::vector<int> shown {flag->currentFrame()};
    for (int i = 0; i < 4; ++i) {
        root->advanceFrame();
        shown.push_back(flag->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector {3, 1, 2, 1, 2}));

    const ClipPtr holder = add("holder");
    holder->stop();
    holder->inner("flag").playThenLoop({1, 1}, {2, 3});
    // The inner clip starts in its loop at 2 when the holder brings it into view, not in the span
    // at 1.
    holder->gotoAndStop(2);
    EXPECT_EQ(holder->inner("flag").currentFrame(), 2);
    holder->inner("flag").gotoAndPlay(1); // Back to the whole timeline.
    root->advanceFrame();
    root->advanceFrame();
    // From 1, two steps reach 3 and the next goes to 1. The old loop would have gone back to 2.
    EXPECT_EQ(holder->inner("flag").currentFrame(), 3);
    root->advanceFrame();
    EXPECT_EQ(holder->inner("flag").currentFrame(), 1);
}

TEST_F(Display, AnInnerClipHasItsOwnPlayheadAndItsHitsBelongToItsHolder)
{
    const ClipPtr holder = add("holder");
    holder->stop();
    // The holder does not show its inner clip yet, so this step must not move the inner playhead.
    root->advanceFrame();
    holder->gotoAndStop(2);
    EXPECT_EQ(holder->inner("flag").currentFrame(), 1);
    root->advanceFrame();
    holder->gotoAndStop(3);
    EXPECT_EQ(holder->inner("flag").currentFrame(), 2);
    EXPECT_EQ(root->hitTest({55, 50}), holder.get());
    EXPECT_EQ(root->hitTest({5, 50}), nullptr);
}

TEST_F(Display, SizeIsReadAndSetFromTheCurrentFrame)
{
    const ClipPtr flag = add("flag");
    flag->scaleX = -1;
    flag->setSize(50, 300);
    // 50 of the first frame's 100 units gives 0.5, and the mirroring is kept. The scale then stays
    // as the frame changes: the third frame is 200 wide and comes out at 100.
    EXPECT_EQ(flag->scaleX, -0.5);
    flag->gotoAndStop(3);
    EXPECT_EQ(flag->width(), 100);
    EXPECT_EQ(flag->height(), 300);
}

TEST_F(Display, BitmapsCountInDesignUnitsAtAnyDensity)
{
    const ClipPtr flag = add("flag");
    flag->moveTo({500, 500});
    BitmapData plain({200, 200}, 1);
    // The clip is drawn at the given point, whatever its own position.
    plain.draw(*flag, {10, 20});
    EXPECT_EQ(plain.visibleBounds(), (Rect {10, 20, 50, 100}));
    // The copied area starts at (-5, 15), so the drawing at (10, 20) lands at (15, 5). It is cut
    // to 15 by 5 by the area's far edges at 25 and 25.
    EXPECT_EQ(plain.copy({-5, 15, 30, 10}).visibleBounds(), (Rect {15, 5, 15, 5}));

    const auto sharp = std::make_shared<BitmapData>(Size {200, 200}, 2);
    sharp->draw(*flag, {10, 20});
    EXPECT_EQ(sharp->image().size(), (Size {400, 400}));
    // At density 2 this pixel is the design point (15, 25), inside the drawn half.
    EXPECT_EQ(sharp->image().at(30, 50), 0xffff0000);
    EXPECT_EQ(Bitmap(sharp).width(), 200);
}

} // namespace
