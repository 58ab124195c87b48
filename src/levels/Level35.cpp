#include "levels/Level.h"

#include <algorithm>
#include <array>

namespace mox {

namespace {

// The boiler room: the way out is the door, and the janitor guards it with his mop. Run at it and he shoos Mox
// back; a third time and he has had enough. The toolbox by Mox holds a hammer. A bang on the bin brings the janitor
// round, but a tap on the ship in a bottle on his shelf, his pride, leaves him in tears over the pieces, and the
// door is free.
class Level35 : public Level {
    static constexpr int triesBeforeCaught = 3;
    static constexpr int shooLength = 1000; // The janitor's jab with the mop, at 30 frames a second.

    // Mox's calm loop, and the look he gives the rubbish bin when the toy in it hums.
    static constexpr Span calm {1, 120};
    static constexpr Span lookAtUfo {121, 170};
    // The janitor's start at the hammer, and his wait for what the cat will do with it.
    static constexpr Span alarmed {1, 30};
    static constexpr Span nervous {31, 60};

    void setBackground() override
    {
        platform::Clip* room = addImage("Lvl35_Fon", {1431, 362});
        room->scaleX = -1;
    }

    void setObjects() override
    {
        janitor = addAnimated("Lvl35_janitor");
        mox = addAnimated("Lvl35_Mox");
        mox->image->scaleX = -1.166;
        mox->image->scaleY = 1.166;
        trash = addAnimated("Lvl35_trash_ufo", Tappable | Held);
        door = addTapArea("door", {738, 329}, 110);
        toolbox = addSwipeArea(mox, Direction::Left, {861, 623}, 80);
        toolbox->threshold = 70;
        toolbox->removeAfterUse = false;
        look(calm);

        onTap(door, [this] { runAtDoor(); });
        onSwipe(toolbox, [this] { takeHammer(); });
        onTap(trash, [this] { playWithUfo(); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        if (hintProgress == 0)
            return swipeHint({846, 631}, {746, 552});
        static constexpr std::array<Point, 2> nextThing {{{420, 300}, {734, 342}}};
        tapHint(nextThing.at(static_cast<std::size_t>(hintProgress - 1)));
    }

    void look(Span span) const { idleLoop(mox).playThenLoop(span, calm); }

    // What the janitor does that his own animations do not draw is drawn in his own place in the picture, so that
    // the cat passes before him. Each such picture takes over from the one before.
    platform::Clip* actOut(const std::string& picture)
    {
        if (acting)
            endStandIn(janitor, *acting);
        acting = standIn(janitor, picture);
        platform::Node& layer = *janitor->image->parent();
        const auto& stack = layer.children();
        const auto place = std::ranges::find(stack, janitor->image) - stack.begin();
        layer.addChildAt(acting->shared_from_this(), std::size_t(place) + 1);
        return acting;
    }

    void backToPost()
    {
        endStandIn(janitor, *acting);
        acting = nullptr;
    }

    // The janitor steps in with his mop, and is back at his post when it is over, unless the cat has given him
    // something else to look at by then.
    void shoo()
    {
        platform::Clip* jab = actOut("Lvl35_janitor_shoo");
        after(shooLength, [this, jab] {
            if (acting == jab)
                backToPost();
        });
    }

    void runAtDoor()
    {
        if (busy)
            return; // Still on his way back from the last try.
        if (++goTries < triesBeforeCaught) {
            busy = true;
            shoo();
            play(mox, "go", [this] { busy = false; });
            return;
        }
        beginFailure();
        door->removeSelf();
        sounds().playSound("go fail");
        shoo();
        play(mox, "goFail", Held, [this] { setFail(); });
    }

    // The door is no way out from here on: he has a better idea.
    void takeHammer()
    {
        if (busy)
            return;
        busy = true;
        toolbox->removeSelf();
        door->removeSelf();
        play(mox, "hammerUp", Held);
        actOut("Lvl35_janitor_alarm")->playThenLoop(alarmed, nervous);
        hintProgress = 1;
        can = addTapArea("can", {122, 413}, 130);
        bottle = addTapArea("bottle", {430, 303}, 75);
        onTap(can, [this] { bangCan(); });
        onTap(bottle, [this] { breakBottle(); });
    }

    void putHammerToUse()
    {
        can->removeSelf();
        bottle->removeSelf();
    }

    void bangCan()
    {
        putHammerToUse();
        beginFailure();
        play(mox, "hammerfail", [this] { setFail(); });
        actOut("Lvl35_janitor_glare"); // He watches the cat past him, and the bang brings him round.
    }

    // Nothing freezes yet: the toy in the bin still plays until Mox makes for the door.
    void breakBottle()
    {
        putHammerToUse();
        hintProgress = 2;
        actOut("Lvl35_janitor_smash"); // He sees it coming, and is over at the pieces as his own "bottle" ends.
        play(mox, "hammersucc", [this] { mournTheShip(); });
    }

    void mournTheShip()
    {
        sounds().stopLooping();
        play(janitor, "bottle", Held, [this] {
            backToPost();
            play(janitor, "cry");
        });
        play(mox, "hammersucc2", [this] {
            doorWin = addTapArea("doorWin", {738, 329}, 90);
            onTap(doorWin, [this] { slipOut(); });
        });
    }

    void slipOut()
    {
        beginWin();
        play(mox, "win", [this] {
            mox->removeSelf();
            setWinTimer();
        });
    }

    void playWithUfo()
    {
        disarm(trash); // It hums once, and then it is only rubbish.
        unlockAchievement(27);
        if (!busy)
            look(lookAtUfo);
    }

    Animated janitor, mox, trash;
    TapArea door, can, bottle, doorWin;
    SwipeArea toolbox;
    platform::Clip* acting = nullptr; // Drawn in the janitor's place just now.

    int goTries = 0; // Runs at the door that the janitor stopped.
    bool busy = false; // On his way back from the door, or, for good, with the hammer out.
};

const Registered<Level35> registered({
    .content = 35,
    .loops = {{1, "loop"}},
    .emblems = {{27}},
});

} // namespace

} // namespace mox
