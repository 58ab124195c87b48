/*
 * Runs one scene as a small state machine: flags record the curtain, the door and Mox, and the tap
 * handlers choose their action from them at the moment of the tap. Sending Mox in with the curtain
 * shut leads to lying in wait and then the pounce, while an open curtain or a fourth tap on the
 * crows leads to failure. The balcony clips started here all end in one handler, which works out
 * from the outcome and the tap count what comes next.
 */
#include "levels/Level.h"

namespace mox {

namespace {

// The balcony: the crows watch the window. Draw the curtain, let Mox in behind it, and pounce.
class Level3 : public Level {
    enum Stage { ShutCurtain, OpenDoor, SendMox, Pounce };

    // The tap circle follows the handle as the door swings: its centre goes from {854, 325} to
    // {935, 345} and back.
    static constexpr Circle shutDoorHandle {{854, 325}, 50};
    static constexpr Circle openDoorHandle {{935, 345}, 45};
    static constexpr int tapsThatScareCrows = 4;
    static constexpr int tugsThatDropWorker = 4;

    void setBackground() override { addRasterised("lvl3_back", {-104, -149.5}); }

    void setObjects() override
    {
        curtain = addAnimated("curtain_3");
        onSwipe(addSwipeArea(curtain, Direction::Left, {706, 195}, 95), [this] { shutCurtain(); });
        addAnimated("Lvl3_Lg");
        door = addDrawer("door_3", {797, 51}, shutDoorHandle, view().preLayer);
        mox = addAnimated("mox_3", Tappable | RandomIdles);
        balcony = addAnimated("balcony_3");
        const Animated rope = addAnimated("rope_3", Tappable | TapsRepeat);
        crows = addTapArea("balcony_cl", {378, 376}, 130);

        onToggle(door, [this](bool nowOpen) { swingDoor(nowOpen); });
        onTap(mox, [this] { sendMoxIn(); });
        disarm(mox); // Until the door is open.
        onTap(rope, [this] { tugRope(); });
        onTap(crows, [this] { moxIsReady ? pounce() : teaseCrows(); });
    }

    void showMarkers() override
    {
        if (hintProgress == ShutCurtain)
            swipeHint({696, 188}, {500, 188});
        else if (hintProgress == OpenDoor)
            tapHint({818, 329});
        else if (hintProgress == SendMox)
            tapHint({1033, 597});
        else
            tapHint({373, 390});
    }

    // The flag is set before the clip ends, so Mox sent in during the swipe already counts as
    // hidden. With the door open already, the hint skips straight to SendMox.
    void shutCurtain()
    {
        curtainIsShut = true;
        play(curtain, "swipe", Held);
        hintProgress = doorOpen ? SendMox : OpenDoor;
    }

    void swingDoor(bool nowOpen)
    {
        doorOpen = nowOpen;
        sounds().playSound(doorOpen ? "dooropen" : "doorclose");
        const Circle handle = doorOpen ? openDoorHandle : shutDoorHandle;
        door->setClickableArea(handle.centre, handle.radius);
        // Mox's clip has been removed by then, so the door still swings and sounds but must not
        // touch him or the hints.
        if (moxHasGone)
            return;
        arm(mox);
        takeTaps(mox, doorOpen);
        // While the curtain is open the hint stays on it, whatever the door does.
        if (curtainIsShut)
            hintProgress = doorOpen ? SendMox : OpenDoor;
    }

    void sendMoxIn()
    {
        sounds().stopLast(); // The complaint that the tap began.
        mox->removeSelf(); // From here on he is drawn in the other clips.
        moxHasGone = true;
        if (curtainIsShut) {
            play(curtain, "moxed", Held, [this] { lieInWait(); });
            noHint = true;
        } else {
            scareCrows();
            giveUp();
        }
    }

    // Runs when "moxed" ends. Until then a tap on the crows still teases them and counts towards
    // the four.
    void lieInWait()
    {
        noHint = false;
        hintProgress = Pounce;
        moxIsReady = true;
    }

    void tugRope()
    {
        // Equality lets the worker fall once: tugs one to three return here, the fourth goes on,
        // and the fifth and later return again.
        if (++ropeTaps != tugsThatDropWorker)
            return;
        const MovingImage worker = addMovingImage("lvl3_worker", {1120, 122.5}, {0, 1100}, 888, view().foreLayer);
        onLoopEnd(worker, [worker = worker.get()] { worker->removeSelf(); });
        sounds().stopLast();
        sounds().playSound("rope2");
        unlockAchievement(3);
    }

    void teaseCrows()
    {
        if (++crowTaps == tapsThatScareCrows) {
            scareCrows();
        } else {
            // Taps are off while "clicked" plays, so one burst of tapping counts once;
            // afterCrows() turns them on again.
            takeTaps(crows, false);
            play(balcony, "clicked", [this] { afterCrows(); });
        }
    }

    void scareCrows()
    {
        beginFailure();
        play(balcony, "go", Held, [this] { afterCrows(); });
    }

    void giveUp()
    {
        noHint = true;
        setFail(1400);
    }

    void pounce()
    {
        sounds().fadeSoundsAway();
        // Must come before the clip, since afterCrows() asks won() to tell this ending from the
        // others.
        secureWin();
        play(balcony, "catched", [this] { afterCrows(); });
        balcony->updateAnimation(1); // Its first frame is also the last of "go", the empty rail.
    }

    void afterCrows()
    {
        if (won()) {
            beginWin();
            whenEnds(addAnimated("win_3"), [this] { preWin(); });
        } else if (crowTaps == tapsThatScareCrows) {
            giveUp();
        } else if (!failed()) { // Sent in with the curtain open, he has scared them off already.
            takeTaps(crows, true);
        }
    }

    Animated curtain, mox, balcony;
    Drawer door;
    TapArea crows;

    int ropeTaps = 0;
    int crowTaps = 0;
    bool doorOpen = false;
    bool curtainIsShut = false;
    bool moxHasGone = false;
    bool moxIsReady = false;
};

const Registered<Level3> registered({
    .content = 3,
    .loops = {{BackgroundLoop::any, "street"}},
    .drawerClips = {{"door_3", "lvl3_door"}},
    .emblems = {{3}},
});

} // namespace

} // namespace mox
