/*
 * Runs the scene as a chain of taps: progressStep guards the order, and hintProgress picks where
 * the marker points. The basket must be tapped before the blanket comes off; the candles can be
 * lit at any time, but the first one fails the scene while the blanket is still there. The bird
 * gets its handler once all three burn, and its song leads to the win. preWin then lowers a black
 * curtain, and rollCredits sets up the credits before lifting it.
 */
#include "levels/Level.h"
#include "menu/Menu.h"
#include "platform/Shape.h"
#include "shell/Game.h"

namespace mox {

namespace {

using platform::Ease;

// The roof, and the end of the story: supper, a blanket, candlelight and a song. The credits follow in place of the
// win screen.
class Level25 : public Level {
    struct Candle {
        Point tapCentre;
        Point hint;
        bool burns = false;
    };

    static constexpr int lastSelectPage = 7;

    void setBackground() override { addImage("Lvl25_Fon", {-51, 504.5}); }

    void setObjects() override
    {
        basket = addAnimated("Lvl25_basket", Tappable);
        cover = addAnimated("Lvl25_cover");
        bird = addAnimated("Lvl25_birdy", Tappable);
        bird->image->setScale(0.173);
        mox = addAnimated("Lvl25_mox", Held);
        candles = addAnimated("Lvl25_candles");
        memes = addAnimated("Lvl25_helloIguessfuckingmemes");
        for (std::size_t index = 0; index < candle.size(); ++index) {
            const TapArea area = addTapArea("candle" + std::to_string(index + 1), candle.at(index).tapCentre, 60);
            // The handler holds a bare pointer, so it does not keep its own area alive. Removing
            // the area first lets each candle be lit only once.
            onTap(area, [this, area = area.get(), index] {
                area->removeSelf();
                light(index);
            });
        }
        onTap(addTapArea("memesclickable", {1050, 365}, 75), [this] { knockOnPortrait(); });
        coverClickable = addTapArea("cover clickable", {402, 527}, 110);

        onTap(basket, [this] { openBasket(); });
        onTap(coverClickable, [this] { pullBlanket(); });
    }

    void showMarkers() override
    {
        // The search at step 2 needs no check for finding nothing: the first candle cannot burn
        // before the blanket is off without failing the scene, and the third flame moves the hint
        // to 3.
        if (hintProgress == 0)
            tapHint({1006, 568});
        else if (hintProgress == 1)
            tapHint({378, 515});
        else if (hintProgress == 2)
            tapHint(std::ranges::find(candle, false, &Candle::burns)->hint);
        else
            tapHint({663, 262});
    }

    // The cheese lures the mouse out of the blanket.
    void openBasket()
    {
        // A second tap would set both counters back to 1, even after the blanket has moved them to
        // 2.
        takeTaps(basket, false);
        progressStep = hintProgress = 1;
    }

    void pullBlanket()
    {
        if (progressStep == 0) {
            play(cover, "clicked");
            return;
        }
        progressStep = hintProgress = 2;
        cover->removeSelf(); // From here on it is drawn in Mox's clip.
        coverClickable->removeSelf();
        sounds().stopLast();
        play(mox, "covered");
    }

    void light(std::size_t index)
    {
        candle.at(index).burns = true;
        showCandles();
        // The blanket's fringe hangs over the first one.
        if (index == 0 && progressStep < 2) {
            beginFailure();
            play(cover, "burn", Held, [this] { setFail(); });
        }
    }

    // Each animation is named after the candles that burn in it.
    void showCandles()
    {
        // Built in index order, whatever the order of lighting: candle 3 and then candle 1 still
        // give "13". One digit per candle lets the length serve as the count below.
        std::string burning;
        for (std::size_t index = 0; index < candle.size(); ++index) {
            if (candle.at(index).burns)
                burning += std::to_string(index + 1);
        }
        play(candles, burning);
        if (burning.size() == candle.size()) {
            onTap(bird, [this] { startSerenade(); });
            hintProgress = 3;
        }
    }

    void knockOnPortrait()
    {
        // Counted before the test, so the third and sixth knocks are answered and those between
        // are not.
        if (++memesCount % 3 == 0)
            play(memes, "go");
    }

    void startSerenade()
    {
        beginWin();
        whenEnds(bird, [this] { kiss(); });
    }

    void kiss()
    {
        unlockAchievement(33);
        play(mox, "win", [this] { setWinTimer(); });
        candles->removeSelf(); // These too are drawn in his clip now.
    }

    void preWin() override
    {
        Data::setLvlOpened(game().currLevelNumber + 1);
        const platform::Shape::Fill blackout {{0, 0, 2048, 2048}, platform::black};
        curtain = addNode(std::make_shared<platform::Shape>(std::vector {blackout}), view().uiLayer);
        curtain->alpha = 0;
        tween({curtain->shared_from_this(), {{&curtain->alpha, 1}}, 800, Ease::SineOut});
        // The fade takes 800 ms, which leaves 500 ms of full black before the credits are set up.
        after(1300, [this] { rollCredits(); });
    }

    void rollCredits()
    {
        game().menu->addCreditsButton();
        credits = AnimatableObject::create("credits", false, &Data::creditsAnimations);
        addNode(credits->image, view().foreLayer);
        const auto startNight = [this] {
            curtain->removeFromParent();
            play(credits, "play");
        };
        // The credits clip starts only when this 500 ms fade ends, while the text below starts
        // scrolling at once.
        tween({curtain->shared_from_this(), {{&curtain->alpha, 0}}, 500, Ease::SineIn, startNight});

        Node* text = addNode(Data::builtInClip("credits_themself", {197, 807}), view().foreLayer);
        tween({text->shared_from_this(), {{&text->y, -540}}, 24'000, Ease::Linear});
        Data::pageOpened = lastSelectPage;
    }

    Animated basket, cover, bird, mox, candles, memes;
    TapArea coverClickable;
    Node* curtain {};
    Animated credits;

    // Order matters: index plus one goes into the animation names, and index 0 is the candle under
    // the blanket's fringe.
    std::array<Candle, 3> candle {{{{270, 637}, {271, 603}}, {{785, 700}, {788, 680}}, {{1170, 600}, {1163, 584}}}};
    int progressStep = 0; // 1 once the basket is open, 2 once the blanket is round the cats.
    int memesCount = 0;
};

const Registered<Level25> registered({.content = 25, .emblems = {{33}}});

} // namespace

} // namespace mox
