#include "levels/Level.h"

namespace mox {

namespace {

// The bathroom: Mox is filthy, but only gets into a bath that is warm, full of foam and set to piano music.
class Level2 : public Level {
    static constexpr int failDelay = 1400;

    void setBackground() override { addImage("back_lvl2", {-77, -45}); }

    void setObjects() override
    {
        AnimatableObject* radio = addAnimated("radio_2", Tappable | ReportsTaps);
        radio->oneClickAtTime = false;
        radio->goThrough = true;
        bottle = addAnimated("bubbles_2", Tappable | ReportsTaps);
        showerHead = addAnimated("showerhead_2", Tappable | ReportsTaps | Held);
        showerHead->image->rotation = 20;
        tub = addAnimated("tub_2");
        addAnimated("lvl2_duck", Tappable);
        addRasterised("lvl2_bowl", {250, 568.5}, view().mainLayer, platform::transparent);
        mox = addAnimated("mox_2", Tappable | ReportsTaps);
        coldTap = addAnimated("lefttap_2", Tappable | ReportsTaps);
        hotTap = addAnimated("righttap_2", Tappable | ReportsTaps);

        onTap("radio_2", [this] { tuneRadio(!musicChosen); });
        onTap("showerhead_2", [this] { headIsLowered = true; });
        onTap("lefttap_2", [this] { turnTap(coldTap, coldIsOn); });
        onTap("righttap_2", [this] { turnTap(hotTap, hotIsOn); });
        onTap("bubbles_2", [this] { tipBottle(); });
        onEnd("bubbles_2", [this] { finishPouring(); });
        onEnd("tub_2", [this] { settleTub(); });
        onTap("mox_2", [this] { offerBath(); });
        onEnd("win_2", [this] { setWinTimer(Data::winDelay + 2000); });
    }

    void begin() override { tuneRadio(false); }

    void showMarkers() override
    {
        if (!headIsLowered)
            tapHint({996, 73});
        else if (!hotIsOn)
            tapHint({1140, 327});
        else if (!coldIsOn)
            tapHint({1080, 327});
        else if (!musicChosen)
            tapHint({286, 222});
        else if (!bubblesSpilled)
            tapHint({524, 238});
        else
            tapHint({421, 517});
    }

    void tuneRadio(bool toPiano)
    {
        musicChosen = toPiano;
        toPiano ? sounds().playMusic2() : sounds().playMusic1();
        sounds().musicPlayin = toPiano ? 2 : 1;
    }

    void turnTap(AnimatableObject* tap, bool& waterIsOn)
    {
        takeTaps(tap, false);
        if (!headIsLowered)
            return sprayRoom();
        if (!coldIsOn && !hotIsOn) {
            play(tub, "fill", Held | ReportsEnd);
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
        bottle->clickTriggerCocked = false;
        play(bottle, "clicked", Held | ReportsEnd);
    }

    void finishPouring()
    {
        bubblesSpilled = true;
        if (tubFilled)
            play(tub, "bubbles", Held);
    }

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
        if (!coldIsOn || !hotIsOn)
            setFail(failDelay);
        else if (musicChosen && bubblesSpilled)
            takeBath();
    }

    void takeBath()
    {
        mox->removeSelf(); // From here on he is drawn in the tub's clip.
        sounds().fadeSoundsAway();
        play(tub, "bathtime", ReportsEnd);
        secureWin();
        noHint = true;
        game().unlockAchievement(2);
    }

    void showWinPicture()
    {
        beginWin();
        addAnimated("win_2", Held | ReportsEnd)->image->setScale(1.05);
        sounds().playSound("win2");
    }

    AnimatableObject *bottle {}, *showerHead {}, *tub {}, *mox {}, *coldTap {}, *hotTap {};

    bool headIsLowered = false;
    bool coldIsOn = false;
    bool hotIsOn = false;
    bool tubFilled = false;
    bool bubblesSpilled = false;
    bool musicChosen = false;
};

const Registered<Level2> registered(2);

} // namespace

} // namespace mox
