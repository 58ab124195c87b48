#include "levels/Level.h"

namespace mox {

namespace {

// The front hall: the lucky horseshoe hangs over the door, too high for Mox. It only comes loose once the hall has
// been shaken by four knocks: the broom, the ladder and the ball knocked over, and the light switched at least once.
class Level43 : public Level {
    // Mox's idle loop: the calm part, then the looks that he gives what happens round him. Each knock's starts at
    // the tap, with a look round at the thing, and flinches as it hits the floor.
    static constexpr Span waiting {1, 90};
    static constexpr Span watchesTheBall {91, 140};
    static constexpr Span watchesTheLadder {141, 190};
    static constexpr Span watchesTheBroom {191, 240};
    static constexpr Span eyesTheHorseshoe {241, 280};
    // The horseshoe's fall, which he watches coming down onto him; he winces as it lands, and his cheer goes on
    // from that wince.
    static constexpr Span watchesItFall {281, 320};
    static constexpr Span winces {320, 320};
    // The horseshoe's: its calm swing, a jolt on the nail, and the jolt that leaves it hanging crooked.
    static constexpr Span hanging {1, 60};
    static constexpr Span jolted {61, 90};
    static constexpr Span slipping {91, 110};
    static constexpr Span crooked {111, 150};
    // The ladder's: standing, and the rock it gives as the ball bounces off its foot.
    static constexpr Span stands {1, 1};
    static constexpr Span rocks {2, 24};

    // How long after the tap each fall hits the floor, and how long Mox's flinch at the crash lasts.
    static constexpr int ballLands = 470;
    static constexpr int ladderLands = 730;
    static constexpr int broomLands = 700;
    static constexpr int flinchLasts = 750;

    void setBackground() override { addImage("lvl43_Fon1", {641.5, -228}); }

    void setObjects() override
    {
        mox = addAnimated("Lvl43_Mox1", Tappable);
        mox->image->setScale(0.627);
        broom = addAnimated("Lvl43_broom", Tappable | Held);
        broom->image->scaleX = -1;
        broom->image->scaleY = 0.9;
        horseshoe = addAnimated("Lvl43_horseshoe");
        ladder = addAnimated("Lvl43_ladder", Tappable | Held);
        ladder->image->setScale(0.735);
        ball = addAnimated("lvl43_ball", Tappable | Held);
        ball->image->setScale(0.71907);
        // The switch's second frame is the dark hall as well: it lies over everything, and taps pass through it.
        switcher = addAnimated("Lvl43_switcher", Plain, view().foreLayer);
        switcher->image->setScale(0.7283);
        const TapArea switcherClickable = addTapArea("switcher", {547, 281}, 70);

        // Each of the three falls once: its held fall takes no more taps.
        onTap(broom, [this] { knock(broomTouched, broomLands, watchesTheBroom); });
        onTap(ladder, [this] { knock(ladderTouched, ladderLands, watchesTheLadder); });
        onTap(ball, [this] {
            knock(ballTouched, ballLands, watchesTheBall);
            idleLoop(ladder).playThenLoop(rocks, stands);
        });
        onTap(switcherClickable, [this] { flipSwitch(); });
    }

    void showMarkers() override
    {
        if (hintProgress == 1) {
            tapHint({726, 63});
            return;
        }
        climb({
            {ballTouched, Marker::tap({471, 648})},
            {switcherTouched, Marker::tap({545, 280})},
            {broomTouched, Marker::tap({1085, 529})},
            {false, Marker::tap({416, 402})},
        });
    }

    void knock(bool& touched, int landsAfter, Span watching)
    {
        touched = true;
        loosenHorseshoe();
        idleLoop(mox).playThenLoop(watching, waiting);
        after(landsAfter, [this] { shakeHorseshoe(flinchLasts); });
    }

    // What the hall feels of a knock shows on the nail; the loops only show while their objects stand idle. Mox
    // looks up at the slipping horseshoe once he is over his flinch at the crash that slipped it.
    void shakeHorseshoe(int looksUpAfter = 0)
    {
        if (hangsCrooked || falling)
            return;
        if (hintProgress == 0) {
            idleLoop(horseshoe).playThenLoop(jolted, hanging);
            return;
        }
        hangsCrooked = true;
        idleLoop(horseshoe).playThenLoop(slipping, crooked);
        after(looksUpAfter, [this] {
            if (!falling)
                idleLoop(mox).playThenLoop(eyesTheHorseshoe, waiting);
        });
    }

    void flipSwitch()
    {
        switcherTouched = true;
        lightOn = !lightOn;
        if (lightOn) {
            play(switcher, "idle");
            sounds().playSound("poweron");
        } else
            play(switcher, "off");
        loosenHorseshoe();
        shakeHorseshoe();
    }

    // The fourth knock, whichever it is, leaves the horseshoe hanging by a thread. Flicking the switch on and off
    // afterwards knocks again, but there is only ever one horseshoe to reach for.
    void loosenHorseshoe()
    {
        if (hintProgress == 1 || !broomTouched || !ladderTouched || !switcherTouched || !ballTouched)
            return;
        hintProgress = 1;
        const TapArea horseshoeClickable = addTapArea("horseshoe", {733, 51}, 75);
        onTap(horseshoeClickable, [this] { dropHorseshoe(); });
    }

    // A tap while it falls changes nothing: the fall, and Mox watching it come down, go on as they are.
    void dropHorseshoe()
    {
        if (falling)
            return;
        falling = true;
        takeBarDown();
        idleLoop(mox).playThenLoop(watchesItFall, winces);
        play(horseshoe, "clicked", Held, [this] { crownMox(); });
    }

    // It lands on his head, and his clip wears it from here on; the horseshoe's own clip keeps the luck that it
    // sheds.
    void crownMox()
    {
        beginWin();
        play(mox, "win", Held, [this] { setWinTimer(); });
        play(horseshoe, "win", Held);
    }

    Animated mox, broom, horseshoe, ladder, ball, switcher;

    bool broomTouched = false;
    bool ladderTouched = false;
    bool ballTouched = false;
    bool switcherTouched = false;
    bool lightOn = true; // Only the switch's look and sound follow it.
    bool hangsCrooked = false; // The last knock has slipped the horseshoe's ribbon.
    bool falling = false; // The horseshoe has been tapped down.
};

const Registered<Level43> registered({.content = 43});

} // namespace

} // namespace mox
