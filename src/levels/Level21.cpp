#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The hall, by day and by night. The painting turns one into the other. By day Mox dresses up as a knight in what
// lies about; by night the same things are real armour, and the coat stand is a monster. Only a knight in full armour
// dares to take it on.
class Level21 : public Level {
    static constexpr int failDelay = 1200;
    static constexpr int fullyArmoured = 4;

    // Mox's still after each step; the first stands for the step before any.
    static constexpr std::array<const char*, fullyArmoured + 1> outfits {
        "idle", "armored", "sworded", "shielded", "fullarmor"};

    // Each half brings its own background.
    void setBackground() override { }

    void setObjects() override { buildLight(); }

    void showMarkers() override
    {
        constexpr std::array<Point, fullyArmoured> piecePoints {{{308, 544}, {693, 421}, {441, 185}, {1093, 651}}};
        if (progressStep < fullyArmoured)
            tapHint(piecePoints.at(progressStep));
        else
            tapHint(lightsOn ? Point {864, 200} : Point {1014, 457});
    }

    void buildLight()
    {
        clearRoom();
        lightsOn = true;
        addImage("Lvl21_light_Fon", background);
        rag = addAnimated("Lvl21_light_rag");
        bag = addAnimated("Lvl21_light_bag");
        mop = addAnimated("Lvl21_light_mop");
        painting = addAnimated("Lvl21_light_painting", Tappable);
        addAnimated("level21_light_umbrella");
        bucket = addAnimated("Lvl21_light_bucket");
        mox = addAnimated("Lvl21_light_Mox1", Tappable); // Only to play "clicked": his taps lead nowhere.
        monster = nullptr;
        bindPieces();
        applyStep();
        sounds().musicPlayin = 1;
        sounds().playMusic1();
        if (progressStep > 0) {
            takeTaps(mox, false);
            sounds().stopLast();
        }
    }

    void buildDark()
    {
        clearRoom();
        lightsOn = false;
        addImage("Lvl21_dark_Fon", background);
        rag = addAnimated("Lvl21_dark_armor");
        bag = addAnimated("Lvl21_dark_shield");
        mop = addAnimated("Lvl21_dark_sword");
        painting = addAnimated("Lvl21_dark_painting", Tappable);
        mox = addAnimated("Lvl21_dark_Mox1");
        monster = addAnimated("Lvl21_dark_monster", Tappable);
        bucket = addAnimated("Lvl21_dark_helmet");
        addImage("Lvl21_dark_fog", {-77, -37}, view().foreLayer);
        bindPieces();
        onTap(monster, [this] { progressStep == fullyArmoured ? charge() : frightenMox(); });
        applyStep();
        // At the first two steps this cuts the piece's sound that the still has just played.
        if (progressStep > 0)
            sounds().stopLast();
        sounds().musicPlayin = 2;
        sounds().playMusic2();
    }

    void bindPieces()
    {
        whenEnds(painting, [this] { lightsOn ? buildDark() : buildLight(); });
        onTap(rag, [this] { putOn(1); });
        onTap(mop, [this] { putOn(2); });
        onTap(bag, [this] { takeShield(); });
        onTap(bucket, [this] { takeHelmet(); });
    }

    // Mox wears what he has put on so far, what he wears is gone from the room, and the next piece can be taken.
    void applyStep()
    {
        const std::array<Animated, fullyArmoured> lying {rag, mop, bag, bucket};
        for (int step = 0; step < progressStep; ++step)
            lying.at(step)->removeSelf();
        if (progressStep > 0)
            play(mox, outfits.at(progressStep), Held);
        if (progressStep == 1 || progressStep == 2) {
            takeTaps(mox, false);
            dress(Wearing);
        }
        if (progressStep < fullyArmoured)
            takeTaps(lying.at(progressStep), true);
    }

    void putOn(int step)
    {
        progressStep = step;
        applyStep();
        dress(PuttingOn);
    }

    // The cloth or the plate, and by night the sword, come to him in a little film at the start of his still's own
    // loop; the hall built anew finds him wearing them already. By day the lance's still has no loop.
    enum Dressing { PuttingOn, Wearing };
    void dress(Dressing dressing) const
    {
        static constexpr Span puttingOn {1, 24};
        if (!hasLoop(mox, mox->currAnimationType))
            return;
        platform::Clip& loop = liveLoop(mox);
        const Span wearing {puttingOn.last + 1, loop.totalFrames()};
        loop.playThenLoop(dressing == PuttingOn ? puttingOn : wearing, wearing);
    }

    void takeShield()
    {
        progressStep = 3;
        bag->removeSelf(); // Mox's clip takes it down from its hook.
        play(mox, "shieldon", [this] { moxDone(); });
    }

    void takeHelmet()
    {
        progressStep = fullyArmoured;
        helmetProgress = 1;
        play(mox, "helmeton1", [this] { moxDone(); });
    }

    // The end of whatever Mox was doing; what comes next depends on how far he is.
    void moxDone()
    {
        if (almostWon)
            return progressStep == 1 ? strikeAgain() : standVictorious();
        if (progressStep == 3)
            return applyStep();
        if (helmetProgress == 1) {
            helmetProgress = 2;
            play(mox, "helmeton2", [this] { moxDone(); });
            bucket->removeSelf(); // His clip carries it from here.
            return;
        }
        applyStep();
    }

    void charge()
    {
        painting->animationTriggerCocked = false; // Too late to turn the lights on.
        beginWin();
        unlockAchievement(15);
        almostWon = true;
        progressStep = 1;
        play(mox, "attack1", [this] { moxDone(); });
    }

    void strikeAgain()
    {
        play(monster, "win", Held);
        progressStep = 3;
        play(mox, "attack2", Held, [this] { moxDone(); });
    }

    void standVictorious()
    {
        const Animated winAnimation = addAnimated("Lvl21_dark_win");
        sounds().fadeSoundsAway();
        finale(winAnimation, "win", {mox}); // It draws him from here on.
    }

    void frightenMox()
    {
        painting->animationTriggerCocked = false; // Too late to turn the lights on.
        beginFailure();
        noHint = true;
        play(monster, "fail", Held, [this] { setFail(failDelay); });
    }

    static constexpr Point background {-405.5, 506.5};

    Animated rag, mop, bag, bucket, painting, mox, monster;

    bool lightsOn = true;
    int progressStep = 0; // Pieces put on; during the win, which strike runs.
    int helmetProgress = 0;
    bool almostWon = false;
};

const Registered<Level21> registered({
    .content = 21,
    .resume = Resume::ChosenTrack,
    .emblems = {{15}},
});

} // namespace

} // namespace mox
