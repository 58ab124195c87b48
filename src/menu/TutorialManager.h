#pragma once

#include "levels/ILevel.h"
#include "scene/AnimatableObject.h"
#include "scene/HelpSign.h"
#include "scene/SwipeManager.h"
#include "utility/Button.h"

namespace mox {

// Four steps that teach the tap and the swipe. It needs no loading: it veils the main menu and sets itself up.
class TutorialManager : public ILevel {
public:
    TutorialManager();

    void setUp() override;
    void pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption) override;
    const Markup& levelXML() const override;
    ObjectsPool& objectsPool() override { return pool; }
    // Costs nothing, and repeats until the player acts.
    void showHint() override;
    void deleteObjects() override;

private:
    enum Step { TapMox, SwipeCrowbar, TapGadget, SwipeYarn };

    void fadeVeil(double from, double to, Action then);
    void accept(AnimatableObject& acted);
    void stopRepeating();
    void nextStep();
    void showEndScreen();
    void addPlayButton();

    NodePtr veil;
    ClipPtr background;
    AnimatablePtr mox, crowbar, yarn, thingy, winScreen;
    ButtonPtr playButton;
    int hintProgress = TapMox;
    std::shared_ptr<HelpSign> activeHintSign;
    ObjectsPool pool;
    Subscription veilTween, repeatTimer;
};

} // namespace mox
