/*
 * Gives tests a started game whose fifth scene is an empty one that they can fill themselves. The
 * scene makes the inherited building and event methods public, and the fixture puts it in the
 * laundry's place, starts a player there and keeps a pointer to the live level.
 */
#pragma once

#include "levels/Level.h"
#include "walk/Facts.h"

#include <gmock/gmock.h>

namespace mox {

// An empty script with the laundry's art and sounds, whose hands a test may borrow.
struct OpenScene : Level {
    void setBackground() override { }
    void setObjects() override { }
    void showMarkers() override { tapHint({100, 100}); }

    using Level::addAnimated, Level::addDrawer, Level::addTapArea, Level::addSwipeArea, Level::addDragObject,
        Level::addMovingImage, Level::addVeil, Level::onTap, Level::onToggle, Level::onSwipe, Level::onDrop,
        Level::onLoopEnd, Level::whenEnds, Level::play, Level::arm, Level::disarm, Level::takeTaps, Level::after,
        Level::afterFrames, Level::everyFrame, Level::tween, Level::stopClicks, Level::beginWin, Level::setWinTimer,
        Level::setFail, Level::noHint, Level::climb, Level::tapHint;
    using Marker = Level::Marker;
};

struct InScene : testing::Test {
    using enum OpenScene::Trait;

    struct Swap {
        ~Swap() { replaceScene(5, laundry); }

        SceneMaker laundry = replaceScene(5, Registered<OpenScene>::make);
    };

    static walk::Setup atSlot(int slot, platform::Size screen = {1366, 768})
    {
        walk::Setup setup;
        setup.slot = slot;
        setup.screen = screen;
        return setup;
    }

    // The action writes to this fixture's log, so it must not run after the fixture is gone.
    Action noting(const std::string& word)
    {
        return [this, word] { log += word + " "; };
    }

    // The order of these members matters: the scene is replaced before the player starts in it and
    // put back only after the player is destroyed.
    Swap swap;
    walk::Player player {atSlot(5)};
    std::shared_ptr<OpenScene> scene = std::dynamic_pointer_cast<OpenScene>(game().currLevel);
    std::string log;
};

} // namespace mox
