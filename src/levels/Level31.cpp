#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The bus: Mox rides without a ticket and the conductor is waiting. A crow on the window ledge has somebody's
// pass in its beak, and a crow cannot resist a shiny thing: show it the bottle cap on the floor and it lets the pass
// drop for it.
// Poke the crow three times instead and it flies out of the window with the pass.
class Level31 : public Level {
    static constexpr int pokesThatScareCrow = 3;

    // Mox's idle loop: the calm part, and the two looks after it that he gives whoever makes a fuss beside him.
    static constexpr Span calm {1, 120};
    static constexpr Span glareAtCrow {121, 170};
    static constexpr Span flinchFromConductor {171, 220};

    void setBackground() override
    {
        addImage("Lvl31_Fon", {-99.5, 469});
        addImage("Lvl31_bus", {-106, -71});
    }

    void setObjects() override
    {
        conductor = addAnimated("Lvl31_Conductor", Tappable);
        crow = addAnimated("lvl31_crow");
        crow->image->scaleX = -1;
        addAnimated("Lvl31_cochroaches", Tappable | Held); // They run once, and stay hidden after.
        mox = addAnimated("Lvl31_Mox", Tappable);
        mox->image->setScale(1.077);
        crowArea = addTapArea("crow", {895, 329}, 115);
        // The cap lies in the crow's clip, so its area goes by the crow's name.
        const TapArea cap = addTapArea("lvl31_crow", {352, 727}, 75);
        look(calm);

        onTap(conductor, [this] {
            alternate(conductor);
            look(flinchFromConductor);
        });
        onTap(mox, [this] { almostWon2 ? showPass() : alternate(mox); });
        onTap(crowArea, [this] { pokeCrow(); });
        onTap(cap, [this] { showCap(); });
    }

    void showMarkers() override
    {
        static constexpr std::array<Point, 3> nextStep {{{337, 740}, {893, 720}, {487, 616}}};
        tapHint(nextStep.at(static_cast<std::size_t>(hintProgress)));
    }

    // Each accepted tap plays the other of its two reactions next time.
    static void alternate(const Animated& object) { object->currSetNumber = object->currSetNumber == 1 ? 2 : 1; }

    // Plays one of Mox's looks through, then his calm loop again.
    void look(Span span) const { idleLoop(mox).playThenLoop(span, calm); }

    void pokeCrow()
    {
        if (crow->currAnimationType == "clicked")
            return; // Still cawing about the last poke.
        look(glareAtCrow);
        if (++crowCount < pokesThatScareCrow) {
            play(crow, "clicked");
            return;
        }
        beginFailure();
        crowArea->removeSelf();
        play(crow, "fail", Held, [this] { setFail(); });
    }

    // The crow swaps the pass for the cap. Every tap does it again, but the crow only goes for the cap anew once it
    // has done with the last one.
    void showCap()
    {
        crowArea->removeSelf();
        almostWon = true;
        play(crow, "hit", Held, [this] { dropPass(); });
    }

    void dropPass()
    {
        if (decided() || !almostWon)
            return; // Mox has shown his pass already: a late swap changes nothing.
        passArea = addTapArea("pass", {900, 723}, 75);
        onTap(passArea, [this] { takePass(); });
        hintProgress = 1;
    }

    void takePass()
    {
        hintProgress = 2;
        passArea->removeSelf();
        play(crow, "empty");
        takeTaps(mox, true);
        arm(mox);
        almostWon2 = true;
    }

    void showPass()
    {
        beginWin();
        takeTaps(conductor, false);
        takeTaps(mox, false);
        sounds().stopLast(); // What this very tap began: only the win is heard from him.
        play(mox, "win", Held, [this] { setWinTimer(Data::winDelay - 1000); });
        unlockAchievement(25);
    }

    Animated conductor, crow, mox;
    TapArea crowArea, passArea;

    int crowCount = 0; // Pokes that the crow took notice of.
    bool almostWon = false; // The cap has been shown.
    bool almostWon2 = false; // The pass is taken: Mox only has to show it.
};

const Registered<Level31> registered({
    .content = 31,
    .loops = {{BackgroundLoop::any, "loop"}},
    .emblems = {{25}},
});

} // namespace

} // namespace mox
