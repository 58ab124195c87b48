/*
 * Runs the scene as a chain of stages kept in hintProgress. setObjects builds the room and wires
 * the first taps; two quick slams of the oven door then lead through shakeScrewdriverLoose,
 * takeScrewdriver, unscrewHood and clearTheWay to goForSteak and dine. What must be tapped next
 * appears, or starts to take taps, only once the animation before it has ended, which keeps the
 * steps in order. The burners stand outside the chain: turning all four off just lights some of
 * them again.
 */
#include "levels/Level.h"
#include "utility/ExtMath.h"

#include <array>

namespace mox {

namespace {

// The kitchen: a stove that will not go out stands between Mox and the steak. Slam the oven door until a screwdriver
// shakes loose, and bring the hood down over the flames.
class Level9 : public Level {
    static constexpr int slamsNeeded = 2;
    // Counted from the latest slam, not the first. Slams at 0 and 1500 count as two; with slams at
    // 0 and 2000 the count is cleared at 1800, so the second is a first again.
    static constexpr int slamWindow = 1800;

    enum HintStage { SlamDoor, TakeScrewdriver, Unscrew, TakeSteak };

    // Borrows its clips. The level's picture list owns them, so a flame taken off its layer stays
    // alive until it is lit again.
    struct Burner {
        platform::Clip* flame {};
        platform::Clip* handle {};
        bool isOn = true;
    };

    void setBackground() override { room = addImage("Lv9_Fon", {-24.5, 377.5}); }

    void setObjects() override
    {
        addAnimated("stove_9");
        // TapsRepeat lets a new tap count while the last one is still being played, which quick
        // slamming depends on.
        stoveDoor = addAnimated("stove_door_9", Tappable | Held | TapsRepeat);
        cookHood = addAnimated("cook_hood_9", Plain, view().foreLayer);
        addAnimated("pot_9", Tappable);
        mox = addAnimated("mox_9", Tappable | RandomIdles);
        addAnimated("Lvl9_pans", Tappable);
        // Created without Tappable, so the handler below stays idle until clearTheWay lets the
        // steak take taps.
        steak = addAnimated("steak_9");
        addBurners();

        onTap(stoveDoor, [this] { stoveIsOpen ? slamDoor() : openDoor(); });
        onTap(steak, [this] { goForSteak(); });
    }

    void begin() override { sounds().loopedSound = 1; }

    // The screwdriver and the screw are marked where the hint counter does not hide them.
    void showMarkers() override
    {
        switch (hintProgress) {
        case SlamDoor:
            // Open, shut, open, shut: as quickly as it has to be done.
            for (const double delay : {0.0, 0.15, 0.3, 0.45})
                tapHint({680, 720}, delay);
            break;
        case TakeScrewdriver: tapHint({379, 158}); break;
        case Unscrew: tapHint({460, 160}); break;
        case TakeSteak: tapHint({1067, 440}, 1); break;
        }
    }

    void addBurners()
    {
        const NodePtr& layer = view().mainLayer;
        burners[0].flame = addImage("Lv9_Ogon", {539, 460}, layer);
        burners[1].flame = addImage("lvl9_fire2", {546.55, 417}, layer);
        burners[2].flame = addImage("lvl9_ogon3", {754.5, 420}, layer);
        burners[3].flame = addImage("Lv9_Cop_Ogon1", {759, 459}, layer);
        addHandle(burners[0], "handle1", {648, 560}, {669, 581.5});
        addHandle(burners[1], "handle2", {720, 560}, {742, 581.5});
        addHandle(burners[2], "handle3", {792.5, 560}, {814, 581.5});
        addHandle(burners[3], "handle4", {865, 560}, {886, 581.5});
    }

    void addHandle(Burner& burner, const std::string& name, Point origin, Point centre)
    {
        burner.handle = addImage("lvl9_gasHandle", origin, view().mainLayer);
        // Frame 2 is the handle of a lit burner and must agree with isOn, which starts as true.
        burner.handle->gotoAndStop(2);
        // Capturing the burner by reference is sound because it is an element of the member array,
        // which never moves its elements.
        onTap(addTapArea(name, centre, 40), [this, &burner] { turnHandle(burner); });
    }

    static void setBurner(Burner& burner, bool on)
    {
        burner.isOn = on;
        burner.handle->gotoAndStop(on ? 2 : 1);
        if (on)
            view().mainLayer->addChild(burner.flame->shared_from_this());
        else
            burner.flame->removeFromParent();
    }

    // Flips one burner. When that leaves none lit, a random number of them comes back on, so the
    // stove does not stay out.
    void turnHandle(Burner& burner)
    {
        setBurner(burner, !burner.isOn);
        sounds().playSound("fire 9");
        if (std::ranges::none_of(burners, &Burner::isOn))
            relight(ExtMath::rngesus(3));
    }

    // Draws burners at random until count of them are lit; a burner drawn twice is skipped. With
    // count 2 and draws 3, 3, 1, burners[2] is lit, the second draw changes nothing and burners[0]
    // ends the loop. A count above the four burners would never be reached.
    void relight(int count)
    {
        while (std::ranges::count_if(burners, &Burner::isOn) < count) {
            Burner& drawn = burners[std::size_t(ExtMath::rngesus(int(burners.size())) - 1)];
            if (!drawn.isOn)
                setBurner(drawn, true);
        }
    }

    void openDoor()
    {
        stoveIsOpen = true;
        play(stoveDoor, "opened", Held);
    }

    void slamDoor()
    {
        stoveIsOpen = false;
        // The open door was played as Held, and play never lifts a hold, so it is lifted here
        // before the door closes.
        hold(stoveDoor, false);
        play(stoveDoor, "close");
        stoveTimer.cancel();
        stoveTimer = after(slamWindow, [this] { stoveClosings = 0; });
        // Equality makes the step fire on the second slam alone, and the stage check keeps later
        // pairs of slams, after the count was cleared, from starting it again.
        if (++stoveClosings == slamsNeeded && hintProgress == SlamDoor)
            shakeScrewdriverLoose();
    }

    void shakeScrewdriverLoose()
    {
        // Set before the animation starts, so slams made while the hood moves cannot get here
        // twice.
        hintProgress = TakeScrewdriver;
        room->inner("wedged-screwdriver").visible = false; // From here on it is drawn in the hood's clip.
        play(cookHood, "show", Held, [this] {
            screwdriver = addTapArea("screwDriver", {379, 81}, 120);
            onTap(screwdriver, [this] { takeScrewdriver(); });
        });
    }

    void takeScrewdriver()
    {
        hintProgress = Unscrew;
        screwdriver->removeSelf();
        sounds().playEmbedSound();
        // Releases the hold left by "show". The screws can be tapped only after the fall has
        // ended.
        hold(cookHood, false);
        play(cookHood, "fall", [this] { addScrews(); });
    }

    void addScrews()
    {
        for (const Point centre : {Point {425, 83.5}, {977, 86}, {460, 160}, {937, 160}}) {
            // The name is built before the area is added, so the four become "screw1" to "screw4".
            // The third, at {460, 160}, is the one that showMarkers points to.
            screws.push_back(addTapArea("screw" + std::to_string(screws.size() + 1), centre, 50));
            onTap(screws.back(), [this] { unscrewHood(); });
        }
    }

    // One tap on any screw is enough: all four areas go at once, so the animation cannot be
    // started a second time.
    void unscrewHood()
    {
        hintProgress = TakeSteak;
        for (const TapArea& screw : screws)
            screw->removeSelf();
        play(cookHood, "screw", Held, [this] { clearTheWay(); });
    }

    void clearTheWay()
    {
        // Changes to the loop registered below as number 2.
        switchLoop(2);
        takeTaps(steak, true);
    }

    void goForSteak()
    {
        play(steak, "idle");
        sounds().fadeSoundsAway(false);
        play(mox, "end", [this] { dine(); });
        // Called at the tap, while Mox's "end" animation is still to play; dine follows when that
        // is over.
        secureWin();
        noHint = true;
    }

    void dine()
    {
        moveToTop(steak, view().foreLayer);
        finale(steak, "fin", {mox}); // From here on he is drawn in the steak's clip.
    }

    Animated stoveDoor, cookHood, mox, steak;
    platform::Clip* room {};
    TapArea screwdriver;
    std::vector<TapArea> screws;
    std::array<Burner, 4> burners;

    bool stoveIsOpen = false;
    int stoveClosings = 0;
    Task stoveTimer;
};

const Registered<Level9> registered({
    .content = 9,
    .loops = {{1, "gas loop"}, {2, "loop2"}},
});

} // namespace

} // namespace mox
