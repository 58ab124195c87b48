/*
 * Each thing tapped in the bathroom sets a flag, and a tap on Mox weighs those flags: he stays
 * put, the level fails, or he takes his bath. The shower head has to be tapped before either water
 * tap, or the water ends the level at once. The other preparations may come in any order. The
 * tub's clips report back through one shared handler, which lays the foam and, once the win is
 * secured, brings on the closing picture.
 */
#include "levels/Level.h"

namespace mox {

namespace {

// The bathroom: Mox is filthy, but only gets into a bath that is warm, full of foam and set to piano music.
class Level2 : public Level {
    static constexpr int failDelay = 1400;
    static constexpr double pianoOnTheDial = 39; // From the everyday tunes' mark.

    void setBackground() override { addImage("back_lvl2", {-77, -45}); }

    void setObjects() override
    {
        radio = addAnimated("radio_2", Tappable | TapsRepeat | Restarts);
        bottle = addAnimated("bubbles_2", Tappable);
        showerHead = addAnimated("showerhead_2", Tappable | Held);
        showerHead->image->rotation = 20;
        tub = addAnimated("tub_2");
        addAnimated("lvl2_duck", Tappable);
        addRasterised("lvl2_bowl", {250, 568.5}, view().mainLayer, platform::transparent);
        mox = addAnimated("mox_2", Tappable);
        coldTap = addAnimated("lefttap_2", Tappable);
        hotTap = addAnimated("righttap_2", Tappable);

        onTap(radio, [this] { tuneRadio(!musicChosen); });
        // Set by the tap itself, not at the end of the clip, so water turned on straight
        // afterwards already counts as safe.
        onTap(showerHead, [this] { headIsLowered = true; });
        onTap(coldTap, [this] { turnTap(coldTap, coldIsOn); });
        onTap(hotTap, [this] { turnTap(hotTap, hotIsOn); });
        onTap(bottle, [this] { tipBottle(); });
        onTap(mox, [this] { offerBath(); });
    }

    void begin() override { tuneRadio(false); }

    void showMarkers() override
    {
        // The head stands before the two water taps because following the hints in another order
        // would fail the level.
        climb({
            {headIsLowered, Marker::tap({996, 73})},
            {hotIsOn, Marker::tap({1140, 327})},
            {coldIsOn, Marker::tap({1080, 327})},
            {musicChosen, Marker::tap({286, 222})},
            {bubblesSpilled, Marker::tap({524, 238})},
            {false, Marker::tap({421, 517})},
        });
    }

    // Called at the start with false, then by each tap with the opposite of musicChosen, so a
    // second tap takes the piano away again.
    void tuneRadio(bool toPiano)
    {
        musicChosen = toPiano;
        toPiano ? sounds().playMusic2() : sounds().playMusic1();
        sounds().musicPlayin = toPiano ? 2 : 1;
        // With the sound off, the dial is what tells the two stations apart.
        platform::Clip& needle = radio->image->inner("radio-needle");
        tween({needle.shared_from_this(), {{&needle.x, toPiano ? pianoOnTheDial : 0}}, 350, platform::Ease::SineInOut});
    }

    void turnTap(const Animated& tap, bool& waterIsOn)
    {
        takeTaps(tap, false);
        if (!headIsLowered)
            return sprayRoom();
        // Checked before the flag is set below, so only the first tap starts the filling. With
        // cold turned first, hot finds coldIsOn true and just sets hotIsOn.
        if (!coldIsOn && !hotIsOn) {
            play(tub, "fill", Held, [this] { settleTub(); });
            runShower("work2");
        }
        waterIsOn = true;
    }

    void runShower(std::string_view animation)
    {
        play(showerHead, animation);
        takeTaps(showerHead, false);
        sounds().loopedSound = 1;
        sounds().loopSound("shower", 1500);
    }

    void sprayRoom()
    {
        moveToTop(showerHead, view().foreLayer);
        runShower("work");
        sounds().playSound("fail");
        setFail(failDelay);
    }

    void tipBottle()
    {
        disarm(bottle);
        play(bottle, "clicked", Held, [this] { finishPouring(); });
    }

    void finishPouring()
    {
        // Set only when the pouring clip ends; if the tub is still filling then, settleTub() adds
        // the foam later.
        bubblesSpilled = true;
        if (tubFilled)
            play(tub, "bubbles", Held);
    }

    // Runs after "fill" and again after "bathtime"; won() tells the second run from the first.
    void settleTub()
    {
        tubFilled = true;
        if (bubblesSpilled)
            play(tub, "bubbles");
        if (won())
            showWinPicture();
    }

    void offerBath()
    {
        if (!tubFilled)
            return;
        // Water from one tap alone fails the level, whatever else is ready; with both on, missing
        // music or foam merely leaves Mox where he is.
        if (!coldIsOn || !hotIsOn)
            setFail(failDelay);
        else if (musicChosen && bubblesSpilled)
            takeBath();
    }

    void takeBath()
    {
        mox->removeSelf(); // From here on he is drawn in the tub's clip.
        sounds().fadeSoundsAway();
        play(tub, "bathtime", [this] { settleTub(); });
        secureWin();
        noHint = true;
        unlockAchievement(2);
    }

    void showWinPicture()
    {
        const Animated picture = addAnimated("win_2");
        picture->image->setScale(1.05);
        finale(picture, "idle", {}, Data::winDelay + 2000);
        sounds().playSound("win2");
    }

    Animated radio, bottle, showerHead, tub, mox, coldTap, hotTap;

    bool headIsLowered = false;
    bool coldIsOn = false;
    bool hotIsOn = false;
    bool tubFilled = false;
    bool bubblesSpilled = false;
    bool musicChosen = false;
};

const Registered<Level2> registered({
    .content = 2,
    .resume = Resume::ChosenTrack,
    .loops = {{1, "shower"}},
    .emblems = {{2}},
});

} // namespace

} // namespace mox
