#include "levels/Level.h"

namespace mox {

namespace {

// The balcony: the crows watch the window. Draw the curtain, let Mox in behind it, and pounce.
class Level3 : public Level {
    enum Stage { ShutCurtain, OpenDoor, SendMox, Pounce };

    static constexpr Circle shutDoorHandle {{854, 325}, 50};
    static constexpr Circle openDoorHandle {{935, 345}, 45};
    static constexpr int tapsThatScareCrows = 4;
    static constexpr int tugsThatDropWorker = 4;

    void setBackground() override { addRasterised("lvl3_back", {-104, -149.5}); }

    void setObjects() override
    {
        curtain = addAnimated("curtain_3");
        addSwipeArea(curtain, Direction::Left, {706, 195}, 95);
        addAnimated("Lvl3_Lg");
        door = addDrawer("door_3", {797, 51}, shutDoorHandle, ReportsTaps, view().preLayer);
        mox = addAnimated("mox_3", Tappable | RandomIdles);
        balcony = addAnimated("balcony_3");
        addAnimated("rope_3", Tappable | ReportsTaps)->oneClickAtTime = false;
        crows = addTapArea("balcony_cl", {378, 376}, 130);

        onTap("curtain_3", [this] { shutCurtain(); });
        onEnd("curtain_3", [this] { lieInWait(); });
        onToggle("door_3", [this](bool nowOpen) { swingDoor(nowOpen); });
        onTap("mox_3", [this] { sendMoxIn(); });
        onTap("rope_3", [this] { tugRope(); });
        onTap("balcony_cl", [this] { moxIsReady ? pounce() : teaseCrows(); });
        onEnd("balcony_3", [this] { afterCrows(); });
        onEnd("win_3", [this] { preWin(); });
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
        door->clickTriggerCocked = true;
        if (moxHasGone)
            return;
        takeTaps(mox, doorOpen);
        if (curtainIsShut)
            hintProgress = doorOpen ? SendMox : OpenDoor;
    }

    void sendMoxIn()
    {
        sounds().stopLast(); // The complaint that the tap began.
        mox->removeSelf(); // From here on he is drawn in the other clips.
        moxHasGone = true;
        if (curtainIsShut) {
            play(curtain, "moxed", Held | ReportsEnd);
            noHint = true;
        } else {
            scareCrows();
            giveUp();
        }
    }

    void lieInWait()
    {
        noHint = false;
        hintProgress = Pounce;
        moxIsReady = true;
    }

    void tugRope()
    {
        if (++ropeTaps != tugsThatDropWorker)
            return;
        LoopedImage* worker = addMovingImage("lvl3_worker", {1120, 122.5}, {0, 1100}, 888, view().foreLayer);
        worker->loopendTriggerCocked = true;
        onEnd("lvl3_worker", [worker] { worker->removeSelf(); });
        sounds().stopLast();
        sounds().playSound("rope2");
        game().unlockAchievement(3);
    }

    void teaseCrows()
    {
        if (++crowTaps == tapsThatScareCrows) {
            scareCrows();
        } else {
            crows->isClickable = false;
            play(balcony, "clicked", ReportsEnd);
        }
    }

    void scareCrows()
    {
        beginFailure();
        play(balcony, "go", Held | ReportsEnd);
    }

    void giveUp()
    {
        noHint = true;
        setFail(1400);
    }

    void pounce()
    {
        sounds().fadeSoundsAway();
        secureWin();
        play(balcony, "catched", ReportsEnd);
        balcony->updateAnimation(1); // Its first frame is also the last of "go", the empty rail.
    }

    void afterCrows()
    {
        if (won()) {
            beginWin();
            addAnimated("win_3", ReportsEnd);
        } else if (crowTaps == tapsThatScareCrows) {
            giveUp();
        } else {
            crows->isClickable = true;
        }
    }

    AnimatableObject *curtain {}, *mox {}, *balcony {};
    DrawerLike* door {};
    Clickable* crows {};

    int ropeTaps = 0;
    int crowTaps = 0;
    bool doorOpen = false;
    bool curtainIsShut = false;
    bool moxHasGone = false;
    bool moxIsReady = false;
};

const Registered<Level3> registered(3);

} // namespace

} // namespace mox
