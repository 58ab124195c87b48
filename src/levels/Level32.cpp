#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The bus aisle: Mox makes his way to the door past three passengers, a stretch at a time. Each of them has to clear
// the way first: the boy puts his foot up to tie his lace, the girl snatches up her bag when a beetle runs out of it,
// and the big lad by the door only moves once Mox has tipped a cup of water that runs in under his boots. Mox walks
// inside his clip, and each swipe area is made where he has stopped.
class Level32 : public Level {
    // How far Mox has got along the aisle, by the animations that have taken him there.
    enum Position { AtTheBack, PastTheBoy, PastTheGirl, BootSoaked };

    static constexpr int swipeRadius = 130;

    // The frames of the passengers' faces: what each does while waiting, and how each answers what happens.
    static constexpr Span boyAtHisGame {1, 60};
    static constexpr Span boyHearsTheScream {61, 100};
    static constexpr Span boySeesTheLeap {101, 150};
    static constexpr Span boySeesMoxOff {151, 190};
    static constexpr Span boyWatchesTheDoor {191, 220};
    static constexpr Span girlOnTheLookout {1, 26};
    static constexpr Span girlSeesTheLeap {27, 76};
    static constexpr Span girlSeesMoxOff {77, 116};
    static constexpr Span girlWatchesTheDoor {117, 146};

    void setBackground() override { addRasterised("Lvl32_Fon1", {-106, -71}); }

    void setObjects() override
    {
        // The door only opens when the bus pulls in, so it has no tap circle of its own.
        door = addDrawer("Lvl32_Door", {880, -33}, {}, view().backLayer);
        boy = addAnimated("Lvl32_boiiii");
        gop = addAnimated("Lvl32_Gop");
        girl = addAnimated("Lvl32_girl");
        mox = addAnimated("Lvl32_Mox", Tappable); // His taps play "clicked" and lead nowhere.
        const TapArea boyFeet = addTapArea("boi", {458, 677}, 110);

        // What the two of them show on their faces while they wait are clips of their own, so that they can answer what
        // happens in the aisle.
        boyFace = &boy->image->inner("Lvl32_boyface");
        girlFace = &girl->image->inner("Lvl32_girlface");
        boyFace->playThenLoop(boyAtHisGame, boyAtHisGame);
        girlFace->playThenLoop(girlOnTheLookout, girlOnTheLookout);

        onTap(boyFeet, [this, boyFeet] {
            boyFeet->removeSelf();
            tieLaces();
        });
    }

    void showMarkers() override
    {
        static const std::array<Marker, 6> stages {
            Marker::tap({464, 671}),
            Marker::swipe({238, 632}, {510, 632}),
            Marker::tap({710, 578}),
            Marker::swipe({450, 632}, {682, 632}),
            Marker::tap({989, 666}),
            Marker::swipe({797, 632}, {1075, 632}),
        };
        show(stages.at(std::min<std::size_t>(hintProgress, stages.size() - 1)));
    }

    // A rightward swipe on Mox, from where he stands; it leads him on by what his position is then.
    void openStretch(Point from)
    {
        onSwipe(addSwipeArea(mox, Direction::Right, from, swipeRadius), [this] { walkOn(); });
    }

    void tieLaces()
    {
        hintProgress = 1;
        play(boy, "clicked", Held, [this] {
            hold(boy, false);
            play(boy, "loop");
            openStretch({244, 616});
        });
    }

    void walkOn()
    {
        switch (position) {
        case AtTheBack:
            hintProgress = 2;
            takeTaps(mox, false);
            hold(mox);
            play(mox, "go1", [this] {
                position = PastTheBoy;
                takeTaps(girl, true);
                onTap(girl, [this] { snatchBag(); });
            });
            break;
        case PastTheBoy:
            hintProgress = 4;
            play(mox, "go2", [this] { pullIn(); });
            break;
        case PastTheGirl: // No stretch is open while his boot is in the way.
            break;
        case BootSoaked: // Out of the door and off the bus, and the two of them watch him go.
            finale(mox, "win");
            boyFace->playThenLoop(boySeesMoxOff, boyWatchesTheDoor);
            girlFace->playThenLoop(girlSeesMoxOff, girlWatchesTheDoor);
            break;
        }
    }

    // Her tap has already started "clicked": the beetle runs out, and she has the bag up off the floor.
    void snatchBag()
    {
        boyFace->playThenLoop(boyHearsTheScream, boyAtHisGame);
        takeTaps(girl, false);
        hold(girl);
        whenEnds(girl, [this] {
            hold(girl, false);
            play(girl, "loop");
            openStretch({453, 614});
            hintProgress = 3;
        });
    }

    // The bus stops as Mox gets past the girl; only the lad's boot is in the way now.
    void pullIn()
    {
        position = PastTheGirl;
        const TapArea boot = addTapArea("gop", {982, 672}, 110);
        onTap(boot, [this, boot] {
            boot->removeSelf();
            spillOnBoot();
        });
        door->open();
        sounds().playSound("doors");
    }

    void spillOnBoot()
    {
        hintProgress = 5;
        play(mox, "piss", [this] {
            // He jumps clear and stays up there until Mox has strolled back.
            hold(gop);
            play(gop, "clicked");
            boyFace->playThenLoop(boySeesTheLeap, boyAtHisGame);
            girlFace->playThenLoop(girlSeesTheLeap, girlOnTheLookout);
            position = BootSoaked;
            play(mox, "piss2", [this] {
                hold(gop, false);
                play(gop, "loop");
                openStretch({786, 620});
            });
        });
    }

    Animated boy, gop, girl, mox;
    Drawer door;
    platform::Clip* boyFace = nullptr;
    platform::Clip* girlFace = nullptr;

    Position position = AtTheBack;
};

const Registered<Level32> registered({.content = 32});

} // namespace

} // namespace mox
