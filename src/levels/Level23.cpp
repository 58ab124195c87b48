#include "levels/Level.h"

#include "menu/Menu.h"
#include "shell/Game.h"

namespace mox {

namespace {

// Pearl's attic on a summer evening. Mox has come over the roofs to court her, and waits on the ledge outside her
// window, a sausage on the table within reach once it opens. She sleeps, and a crow on the chair laughs at him. Tip
// the pot off the ledge: the crash sends the crow packing and wakes her, and the sausage is his gift. Dropped on her
// while she sleeps, it is an insult.
class Level23 : public Level {
    enum Stage { WindowShut, PotOnTheLedge, PotFalling };

    static constexpr double moxScale = 0.701;
    static constexpr double crowScale = 1.6185;
    static constexpr double winMoxScale = 2.445;
    static constexpr int winScreenDelay = 2500;

    // Still pictures that hold a playhead of their own, sent through what happens round them: each answer runs on
    // into a watch that loops. The window gives under his paw and swings open, then the breeze stirs it.
    static constexpr Span swingingOpen {1, 19};
    static constexpr Span stirring {20, 40};
    // Mox, between the taps on him.
    static constexpr Span gazingThroughTheGlass {1, 90};
    static constexpr Span spottingTheSausage {91, 120};
    static constexpr Span eyeingTheSausage {121, 180};
    static constexpr Span shovingThePot {181, 230};
    static constexpr Span watchingHer {231, 290};
    static constexpr Span flicking {291, 302};
    static constexpr Span flickingAndWincing {291, 342};
    static constexpr Span guilty {343, 402};
    static constexpr Span beaming {403, 462};
    // The crow preens, sniggers behind a wing when she is hit, frowns at the window that opens, and ducks from the pot.
    static constexpr Span preening {1, 90};
    static constexpr Span sniggering {91, 150};
    static constexpr Span frowningAtTheWindow {151, 180};
    static constexpr Span duckingThePot {181, 215};
    // She sleeps, and starts at the crash before it wakes her; a tap on her once she is awake leaves her awake.
    static constexpr Span sleeping {1, 90};
    static constexpr Span startingAtTheCrash {91, 125};
    static constexpr Span awake {126, 185};
    // She wakes once, then looks up at him with a tail that never stops.
    static constexpr Span waking {1, 24};
    static constexpr Span lookingUp {25, 84};

    void setBackground() override { addImage("Lvl23Fon1", {-33.5, -91}); }

    void setObjects() override
    {
        sausage = addAnimated("Lvl23_sausage");
        mox = addAnimated("Lvl23_mox1");
        scale(mox, moxScale);
        flower = addAnimated("Lvl23_flower");
        window = addAnimated("Lvl23_window", Tappable);
        crow = addAnimated("Lvl23_crow");
        scale(crow, crowScale);
        crowClickable = addTapArea("crowclickable", {1040, 540}, 150);
        cat = addAnimated("Lvl23_cat", Tappable); // Her taps only play "clicked".
        moxDoes(gazingThroughTheGlass, gazingThroughTheGlass);
        idleLoop(crow).playThenLoop(preening, preening);
        idleLoop(cat).playThenLoop(sleeping, sleeping);

        onTap(window, [this] { openWindow(); });
        onTap(crowClickable, [this] { play(crow, "clicked"); });
    }

    void showMarkers() override
    {
        if (hintProgress == WindowShut)
            tapHint({681, 231});
        else if (hintProgress == PotOnTheLedge)
            swipeHint({534, 289}, {995, 543});
        else
            swipeHint({674, 462}, {510, 621});
    }

    static void scale(const Animated& object, double factor)
    {
        object->image->scaleX = factor;
        object->image->scaleY = factor;
    }

    void openWindow()
    {
        play(window, "opened");
        liveLoop(window).playThenLoop(swingingOpen, stirring);
        takeTaps(window, false);
        hintProgress = PotOnTheLedge;
        takeTaps(mox, true); // He licks his lips at the sausage.
        moxDoes(spottingTheSausage, eyeingTheSausage);
        idleLoop(crow).playThenLoop(frowningAtTheWindow, preening);
        onSwipe(areaOf(flower, Direction::Right, {540, 295}, 100, 300), [this] { tipThePot(); });
        onSwipe(
            areaOf(sausage, Direction::Down, {685, 473}, 90, 70), [this] { catAwake ? giveSausage() : dropSausage(); });
    }

    SwipeArea areaOf(const Animated& target, Direction direction, Point centre, double radius, double threshold)
    {
        SwipeArea area = addSwipeArea(target, direction, centre, radius);
        area->threshold = threshold;
        return area;
    }

    // Until the pot lands, a hint would show the sausage, which loses: hints wait for the crash.
    void tipThePot()
    {
        hintProgress = PotFalling;
        hintsHeld = true;
        moxDoes(shovingThePot, watchingHer);
        idleLoop(crow).playThenLoop(duckingThePot, preening);
        idleLoop(cat).playThenLoop(startingAtTheCrash, sleeping);
        play(flower, "throw", Held, [this] { potLands(); });
    }

    // The crash sends the crow off. If the sausage has already hit her, she is left alone with her bump.
    void potLands()
    {
        hintsHeld = false;
        hold(crow);
        play(crow, "flyaway");
        crowClickable->removeSelf();
        if (decided())
            return;
        play(cat, "wake");
        liveLoop(cat).playThenLoop(waking, lookingUp);
        idleLoop(cat).playThenLoop(awake, awake);
        catAwake = true;
    }

    void giveSausage()
    {
        beginWin();
        moxDoes(flicking, beaming);
        play(sausage, "handover", Held, [this] { play(cat, "getsausage", Held, [this] { buildWinScene(); }); });
        unlockAchievement(17);
    }

    void dropSausage()
    {
        beginFailure();
        takeBarDown();
        moxDoes(flickingAndWincing, guilty);
        play(sausage, "throw1", Held, [this] {
            idleLoop(crow).playThenLoop(sniggering, preening); // Unless it has flown.
            play(cat, "gethit", Held, [this] { setFail(1200); });
            play(sausage, "throw2");
        });
    }

    // The attic goes, and the roof under the stars takes its place.
    void buildWinScene()
    {
        deleteObjects();
        sounds().playSound("win");
        addImage("Lvl23_Fon_win", {-92, -40.5}, view().mainLayer);
        addImage("lvl23_cat_win", {-597, -5.5}, view().mainLayer);
        const Animated winMox = addAnimated("Lvl23_mox1_win");
        scale(winMox, winMoxScale);
        play(winMox, "win", Held);
        addImage("Lvl23_line_win", {201.5, -33}, view().mainLayer);
        setWinTimer(winScreenDelay);
    }

    void moxDoes(Span answer, Span thenWatch) const { idleLoop(mox).playThenLoop(answer, thenWatch); }

    Animated sausage, mox, flower, window, crow, cat;
    TapArea crowClickable;

    bool catAwake = false; // The pot has landed, and she is awake for his gift.
};

const Registered<Level23> registered({.content = 23, .emblems = {{17}}});

} // namespace

} // namespace mox
