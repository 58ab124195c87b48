#include "levels/Level.h"

namespace mox {

namespace {

// The back yard: a bulldog sits in the gap in the fence, and Mox has to get through. Tip the rubbish can over and it
// spills a bone and an empty plastic bottle. A bone is the dog's own business; but no dog alive can resist a bottle
// that crackles. Walk up to him empty-pawed, or waving his bone, and there is a scuffle.
class Level41 : public Level {
    static constexpr int failDelay = 3500;
    static constexpr int dogHasTheBottle = 2400; // Into the dog's win, when he pounces on it.

    // Mox's waiting picture has a playhead of its own, so that he can answer what goes on about him.
    static constexpr Span watching {1, 90};
    static constexpr Span startledByTheCan {91, 130};
    static constexpr Span takingTheBone {131, 180};
    static constexpr Span holdingTheBone {181, 270};
    // The same for the dog and the crow.
    static constexpr Span calm {1, 90};
    static constexpr Span crash {91, 130};
    static constexpr Span dogSeesHisBoneGo {131, 170};
    static constexpr Span dogSeesTheBottle {171, 210};
    static constexpr Span crowSeesAThingTaken {131, 170};
    static constexpr Span crowCheers {171, 210};
    // What Mox holds in his tapped picture: nothing, or the bone.
    static constexpr Span pawEmpty {1, 1};
    static constexpr Span pawWithBone {2, 2};

    void setBackground() override { addImage("Lvl41_Fon", {476.5, 218}); }

    void setObjects() override
    {
        can = addAnimated("Lvl41_can");
        dog = addAnimated("Lvl41_dog", Tappable);
        dog->image->setScale(0.29079);
        mox = addAnimated("Lvl41_Mox1", Tappable);
        mox->image->setScale(0.8825);
        crow = addAnimated("Lvl41_crow", Tappable);
        crow->image->setScale(0.8467);

        const SwipeArea canSwipable = addSwipeArea(can, Direction::Right, {227, 425}, 110);
        const SwipeArea moxSwipable = addSwipeArea(mox, Direction::Right, {382, 558}, 95);

        moxWatches(watching);
        paw().playThenLoop(pawEmpty, pawEmpty);

        onSwipe(canSwipable, [this] { tipCanOver(); });
        onSwipe(moxSwipable, [this] { goAtTheDog(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case 0: swipeHint({226, 400}, {400, 400}); break;
        case 1: tapHint({508, 520}); break;
        default: swipeHint({376, 528}, {750, 528});
        }
    }

    platform::Clip& watch() const { return idleLoop(mox); }
    platform::Clip& paw() const { return mox->image->inner("Lvl41_paw"); }
    void moxWatches(Span answer) const { watch().playThenLoop(answer, watching); }
    static void looks(const Animated& who, Span answer) { idleLoop(who).playThenLoop(answer, calm); }

    void tipCanOver()
    {
        hintProgress = 1;
        moxWatches(startledByTheCan);
        looks(dog, crash);
        looks(crow, crash);
        play(can, "pushed", Held, [this] { offerBottleAndBone(); });
    }

    void offerBottleAndBone()
    {
        if (decided())
            return; // Mox has gone at the dog already: what spilled stays where it lies.
        bottle = addTapArea("bottle", {515, 532}, 45);
        bone = addTapArea("bone", {605, 528}, 45);
        onTap(bottle, [this] { takeBottle(); });
        onTap(bone, [this] { takeBone(); });
    }

    void removeBottleAndBone() const
    {
        if (bottle)
            bottle->removeSelf();
        if (bone)
            bone->removeSelf();
    }

    void takeBottle()
    {
        play(mox, "win", Held);
        removeBottleAndBone();
        takeTaps(mox, false);
        bottleUp = true;
        play(can, "bottle_taken");
        looks(dog, dogSeesTheBottle);
        looks(crow, crowSeesAThingTaken);
        hintProgress = 2;
    }

    // The bone leads nowhere but to a scuffle, and no hint points anywhere from here.
    void takeBone()
    {
        removeBottleAndBone();
        play(can, "bone_taken");
        boneUp = true;
        hintsHeld = true;
        watch().playThenLoop(takingTheBone, holdingTheBone);
        paw().playThenLoop(pawWithBone, pawWithBone);
        looks(dog, dogSeesHisBoneGo);
        looks(crow, crowSeesAThingTaken);
    }

    // The dog's clip draws Mox from here on.
    void goAtTheDog()
    {
        takeBarDown();
        removeBottleAndBone();
        mox->removeSelf();
        if (bottleUp) {
            beginWin();
            almostWon = true;
            after(dogHasTheBottle, [this] { looks(crow, crowCheers); });
            play(dog, "win", Held, [this] { dogHasDone(); });
        } else {
            beginFailure();
            play(dog, boneUp ? "prepfail2" : "prepfail1", [this] { dogHasDone(); });
            play(crow, "fight", Held);
        }
        sounds().fadeSoundsAway();
        sounds().playSound(bottleUp ? "win" : boneUp ? "fail2" : "fail");
    }

    // The win screen opens the moment his romp with the bottle ends; a scuffle goes on a while before the failure.
    void dogHasDone()
    {
        if (almostWon) {
            setWinTimer(Data::winDelay - 1000);
            return;
        }
        play(dog, "fail");
        setFail(failDelay);
    }

    Animated can, dog, mox, crow;
    TapArea bottle, bone;

    bool bottleUp = false;
    bool boneUp = false;
    bool almostWon = false; // Mox went at the dog with the bottle.
};

const Registered<Level41> registered({.content = 41, .loops = {{BackgroundLoop::any, "ambient"}}});

} // namespace

} // namespace mox
