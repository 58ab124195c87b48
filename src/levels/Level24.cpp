#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The dressing room: Mox gets ready before the mirror. The brush comes first, then the bow tie, the top hat and the
// glasses, each in its turn; the perfume is the last touch, and the mirror sulks at a cat who sprays it on too soon.
class Level24 : public Level {
    static constexpr double moxScale = 1.77;
    static constexpr int dressed = 4;

    // Behind each of Mox's looks lies one loop: his calm, how he takes the scent, and how he sits after it. The look
    // that his haton animation ends on goes by its frame.
    static constexpr std::array<std::string_view, 5> moxLooks {"idle", "brushed", "tie", "13", "full"};
    static constexpr Span calm {1, 90};
    static constexpr Span takingTheScent {91, 126};
    static constexpr Span afterTheScent {127, 150};
    // His first look also holds his paw combing him with the brush, stroke for stroke with the brush's own animation;
    // the mirror's first look holds all of his, reflected, in the same frames.
    static constexpr Span beingCombed {151, 192};
    static constexpr Span combed {192, 192};
    // After the calm and the scent, the looks he waits in hold his paw going up for the next thing, and the looks he
    // gets with the bow tie and the glasses hold the paw setting them on him. The top hat has an animation of its own.
    static constexpr Span reachingForTheTie {151, 162};
    static constexpr Span reachingForTheHat {151, 159};
    static constexpr Span reachingForTheGlasses {151, 160};
    static constexpr Span settingTheTie {160, 169};
    static constexpr Span settingTheGlasses {151, 160};
    static constexpr Span nothingToSet {0, 0};
    // The mirror's look with the hat holds the reflected hat over its ears until the real one reaches his; from then
    // on both come down together, and the loop settles into his calm.
    static constexpr Span hatComingDown {7, 106};
    static constexpr Span hatOn {17, 106};
    // The mirror's looks with the bow tie and with the glasses begin with the paw setting them down, then his calm.
    static constexpr Span reflectionSettles {1, 100};
    static constexpr Span reflectionAtRest {11, 100};

    // A thing he wears: what the mirror shows as it goes on, and what he looks like with it. His paw goes up for it
    // in the look he has on (`reaching`, then held at the top), and sets it on him in the next (`settling`); the
    // mirror's look after it does the same, mirrored.
    struct Garment {
        Animated item;
        std::string_view mirrorLook;
        std::string_view moxLook;
        bool cutsItsOwnSound; // The mirror's sound takes the place of the one its tap has just begun.
        std::string_view reachesFrom;
        Span reaching;
        Span settling;
        std::string_view reflectionAfter; // The mirror's loop once the garment is on.
        Span reflectionFirst;
        Span reflectionThen;
    };

    void setBackground() override { addImage("Lvl24_Fon1", {-668, -492.5}); }

    void setObjects() override
    {
        mirror = addAnimated("lvl24_mirror", Held);
        const Animated glasses = addAnimated("Lvl24_glasses", Tappable);
        const Animated hat = addAnimated("Lvl24_hat", Tappable);
        const Animated perfume = addAnimated("Lvl24_perfume", Tappable);
        brush = addAnimated("Lvl24_brush", Tappable);
        const Animated tie = addAnimated("Lvl24_tie", Tappable);
        addAnimated("Lvl24_Fen", Tappable); // The hair dryer only blows.
        // He holds each look, so that what he has put on stays on him until the next thing joins it.
        mox = addAnimated("Lvl24_Mox", Held);
        mox->image->scaleX = moxScale;
        mox->image->scaleY = moxScale;
        for (const std::string_view look : moxLooks)
            loopOf(mox, look).playThenLoop(calm, calm);
        loopOf(mirror, "idle").playThenLoop(calm, calm);

        garments = {{
            {tie, "tieon", "tie", true, "brushed", reachingForTheTie, settingTheTie, "35", reflectionSettles,
                reflectionAtRest},
            {hat, "haton", "haton", true, "tie", reachingForTheHat, nothingToSet, "55", hatComingDown, hatOn},
            {glasses, "glassseson", "full", false, "13", reachingForTheGlasses, settingTheGlasses, "76",
                reflectionSettles, reflectionAtRest},
        }};

        onTap(brush, [this] { brushFur(); });
        onTap(perfume, [this] { spray(); });
    }

    void showMarkers() override
    {
        static constexpr std::array<Point, dressed + 1> nextStep {
            {{833, 598}, {645, 644}, {681, 507}, {973, 166}, {1020, 468}}};
        tapHint(nextStep.at(progressStage));
    }

    void brushFur()
    {
        takeTaps(brush, false);
        moveToTop(brush, view().mainLayer); // It combs him from the front.
        loopOf(mox, moxLooks.front()).playThenLoop(beingCombed, combed);
        loopOf(mirror, "idle").playThenLoop(beingCombed, combed);
        whenEnds(brush, [this] {
            // Once the perfume is out, the mirror's answer to it stands, and the brush no longer counts.
            if (decided())
                return;
            progressStage = 1;
            play(mox, "brushed");
            play(mirror, "brushed");
            loopOf(mox, "brushed").playThenLoop(calm, calm); // He and the glass breathe in step from here.
            loopOf(mirror, "brushed").playThenLoop(calm, calm);
            offer(0);
        });
    }

    // The garment whose turn it is takes its tap from now on; before that, a tap only plays with it.
    void offer(std::size_t next)
    {
        onTap(garments.at(next).item, [this, next] { putOn(next); });
    }

    void putOn(std::size_t which)
    {
        const Garment& garment = garments.at(which);
        if (garment.cutsItsOwnSound)
            sounds().stopLast();
        play(mirror, garment.mirrorLook);
        loopOf(mox, garment.reachesFrom).playThenLoop(garment.reaching, {garment.reaching.last, garment.reaching.last});
        takeTaps(garment.item, false);
        moveToTop(garment.item, view().mainLayer); // It flies in front of him, up to his face.
        play(garment.item, "on", [this, which] { wear(which); });
    }

    // The garment has reached him: from here on his own picture shows it.
    void wear(std::size_t which)
    {
        const Garment& garment = garments.at(which);
        garment.item->removeSelf();
        progressStage = static_cast<int>(which) + 2;
        play(mox, garment.moxLook);
        // Once the perfume is out he goes on taking the scent, and the glass shows its answer to it.
        if (!decided()) {
            if (garment.settling.first != nothingToSet.first)
                loopOf(mox, garment.moxLook).playThenLoop(garment.settling, calm);
            loopOf(mirror, garment.reflectionAfter).playThenLoop(garment.reflectionFirst, garment.reflectionThen);
        }
        if (which + 1 < garments.size())
            offer(which + 1);
    }

    // He smells it wherever he has got to, and every look that is still to come shows him after it.
    void moxTakesTheScent() const
    {
        for (const std::string_view look : moxLooks)
            loopOf(mox, look).playThenLoop(takingTheScent, afterTheScent);
    }

    void spray()
    {
        moxTakesTheScent();
        if (progressStage < dressed) {
            static constexpr std::array<std::string_view, dressed> tooSoon {
                "perfume", "brushedperfume", "tieperfume", "hatperfume"};
            beginFailure(); // Freezes the room: the in-level bar and the hints stay until the failure screen.
            play(mirror, tooSoon.at(progressStage), [this] { setFail(); });
            return;
        }
        beginWin();
        unlockAchievement(32);
        play(mirror, "win", [this] { setWinTimer(); });
    }

    Animated mirror, brush, mox;
    std::array<Garment, 3> garments;

    int progressStage = 0; // How far he is dressed: 1 brushed, 2 the bow tie, 3 the hat, 4 the glasses; also the hint.
};

const Registered<Level24> registered({.content = 24, .emblems = {{32}}});

} // namespace

} // namespace mox
