#include "levels/Level.h"
#include "utility/ExtMath.h"

namespace mox {

namespace {

// The back alley: three alley cats in sunglasses and swagger block Mox's way home. Their boss only respects a cat
// with nerve: when he slams a tin can down on the crate between them, swat it straight back at him. Poke either of
// his two pals instead and the standoff ends in a cartoon scuffle, or a bottle on the head.
class Level29 : public Level {
    static constexpr int firstActionWithin = 4000; // ms
    static constexpr int actionGap = 4000; // ms, before each later action
    static constexpr int actionGapSpread = 2000; // ms, added at random on top
    static constexpr int failDelay = 10; // ms

    // Mox's idle loop is his calm; the frames after it are the looks and moves that the scene starts when something
    // happens around him. Each of the last ones holds on its last frame until an animation of his own takes over.
    static constexpr Span calm {1, 90};
    static constexpr Span glanceAtLeftCat {91, 120};
    static constexpr Span glanceAtBackCat {121, 150};
    static constexpr Span glanceAtBoss {151, 180};
    static constexpr Span watchBottle {181, 214};
    static constexpr Span stunned {214, 214};
    static constexpr Span seePounce {215, 234};
    static constexpr Span braced {234, 234};
    static constexpr Span watchCan {235, 264};
    static constexpr Span ready {265, 304};
    static constexpr Span swat {305, 324};
    static constexpr Span followThrough {324, 324};

    // The cats' idle loops: their own calm, then a laugh at Mox's bad luck or a whistle at his nerve.
    static constexpr Span catCalm {1, 60};
    static constexpr Span catLaugh {61, 100};
    static constexpr Span catAmazed {101, 140};
    static constexpr Span catAmazedAfter {140, 140};

    void setBackground() override { addImage("Lvl29_Fon", {-105.5, -64.5}); }

    void setObjects() override
    {
        mox = addAnimated("Lvl29_Mox", Tappable);
        addAnimated("Lvl29_back2", Untouchable);
        addAnimated("Lvl29_trash");
        backCat = addAnimated("Lvl29_back_cat", Tappable);
        leftCat = addAnimated("Lvl29_left_cat", Tappable);
        rightCat = addAnimated("Lvl29_right_cat", Tappable);
        look(calm, calm);
        for (const Animated& cat : {backCat, leftCat, rightCat})
            loosen(cat, catCalm, catCalm);

        onTap(rightCat, [this] { throwDownCan(); });
        onTap(backCat, [this] { provokeBackCat(); });
        onTap(leftCat, [this] { provokeLeftCat(); });
    }

    void begin() override
    {
        rightCatTimer = actSoon(rightCat, glanceAtBoss, rngesus(firstActionWithin));
        backCatTimer = actSoon(backCat, glanceAtBackCat, rngesus(firstActionWithin));
        leftCatTimer = actSoon(leftCat, glanceAtLeftCat, rngesus(firstActionWithin));
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            tapHint({1092, 547});
        else
            swipeHint({558, 540}, {712, 540});
    }

    static int rngesus(int n) { return ExtMath::rngesus(n); }

    // A cat shows off now and then, and Mox keeps an eye on whoever does.
    Task actSoon(const Animated& cat, Span moxsGlance, int delay)
    {
        return after(delay, [this, cat, moxsGlance] {
            timerOf(cat) = actSoon(cat, moxsGlance, actionGap + rngesus(actionGapSpread));
            play(cat, "action");
            if (moxIsCalm)
                glance(moxsGlance);
        });
    }

    Task& timerOf(const Animated& cat)
    {
        return cat == rightCat ? rightCatTimer : cat == backCat ? backCatTimer : leftCatTimer;
    }

    void stopActions() const
    {
        for (const Task& timer : {rightCatTimer, backCatTimer, leftCatTimer})
            timer.cancel();
    }

    platform::Clip& moxsIdle() const { return idleLoop(mox); }

    void look(Span once, Span then) const { moxsIdle().playThenLoop(once, then); }

    // A glance goes back to his calm, and the next one waits until it has.
    void glance(Span span) const
    {
        if (moxsIdle().currentFrame() <= calm.last)
            look(span, calm);
    }

    // Mox turns to what happens: out of his "clicked" if need be, since the story does not wait for him.
    void turnTo(Span once, Span then)
    {
        moxIsCalm = false;
        play(mox, "idle");
        look(once, then);
    }

    static void loosen(const Animated& cat, Span once, Span then) { idleLoop(cat).playThenLoop(once, then); }

    void freeze()
    {
        stopClicks();
        hintsHeld = noHint = true;
    }

    // The boss slams a tin can down on the crate: your move.
    void throwDownCan()
    {
        takeTaps(rightCat, false);
        disarm(rightCat);
        rightCatTimer.cancel();
        hintProgress = 1;
        turnTo(watchCan, ready);
        play(rightCat, "makeThrones", Held, [this] { offerCan(); });
    }

    void offerCan()
    {
        if (decided())
            return; // A pal has already been poked: the standoff is over, and the can stays where it lies.
        const SwipeArea can = addSwipeArea(rightCat, Direction::Right, {560, 535}, 80);
        onSwipe(can, [this] { swatCanBack(); });
    }

    void swatCanBack()
    {
        beginWin();
        freeze();
        look(swat, followThrough);
        for (const Animated& pal : {backCat, leftCat})
            loosen(pal, catAmazed, catAmazedAfter);
        unlockAchievement(28);
        play(rightCat, "win", [this] { joinTheGang(); });
    }

    // The standoff melts into a sing-song under the moon, and Mox is one of the gang.
    void joinTheGang()
    {
        stopActions();
        clearRoom();
        finale(addAnimated("lvl_29_win"), "win");
        sounds().fadeSoundsAway();
        sounds().playSound("music2");
    }

    // The big one on the bin does not like being poked: he flicks an empty bottle at Mox.
    void provokeBackCat()
    {
        stopActions();
        beginFailure();
        takeBarDown();
        freeze();
        turnTo(watchBottle, stunned);
        loosen(leftCat, catLaugh, catCalm);
        loosen(rightCat, catLaugh, catCalm);
        play(backCat, "fail", Held, [this] { play(mox, "fail1", Held, [this] { setFail(failDelay); }); });
    }

    // The lanky one jumps, stubs his toe on the bin, blames Mox, and pounces.
    void provokeLeftCat()
    {
        stopActions();
        beginFailure();
        freeze();
        turnTo(seePounce, braced);
        takeBarDown();
        play(leftCat, "fail1", Held, [this] { scuffle(); });
        unlockAchievement(29);
    }

    void scuffle()
    {
        freeze();
        loosen(backCat, catLaugh, catCalm);
        loosen(rightCat, catLaugh, catCalm);
        play(leftCat, "fail2");
        play(mox, "fail2", Held, [this] { setFail(failDelay); });
    }

    Animated mox, backCat, leftCat, rightCat;
    Task rightCatTimer, backCatTimer, leftCatTimer;

    bool moxIsCalm = true; // Nothing has happened to him yet: he only glances at the cats showing off.
};

const Registered<Level29> registered({
    .content = 29,
    .emblems = {{28, {402, 63, 278, 290}, {494, 64.5}}, {29, {552, 64, 282, 294.5}, {592.5, 67}}},
});

} // namespace

} // namespace mox
