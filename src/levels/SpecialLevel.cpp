/*
 * Sets up a robot scene and times its opening. begin either calls start at once or plays the
 * speech and calls start 185 frames later; start raises the robot and the optional panel,
 * schedules the lasers and hands over to startPuzzle.
 */
#include "levels/SpecialLevel.h"

#include <utility>

namespace mox {

namespace {

constexpr int speechFrames = 185;
constexpr int framesUntilLasers = 47;

} // namespace

SpecialLevel::SpecialLevel(Setting own)
    : setting(std::move(own))
{
}

void SpecialLevel::setBackground()
{
    addImage(setting.prefix + "_Fon", setting.backgroundAt);
}

void SpecialLevel::setObjects()
{
    turrel = addAnimated(setting.prefix + "_Robot");
    mox = addAnimated(setting.prefix + "_mox");
    setProps();
}

void SpecialLevel::addPanel(Action whenRisen)
{
    panel = addAnimated(setting.prefix + "_Panel1");
    panelRisen = std::move(whenRisen);
}

// Nobody waits for a speech that they cannot hear, or have just heard.
void SpecialLevel::begin()
{
    if (sounds().muted || Data::noIntro44) {
        start();
        return;
    }
    sounds().playSound("start");
    afterFrames(speechFrames, [this] { start(); });
    // Set as the speech begins, so a restart skips it even if it was cut short. Menu::nextLvl
    // clears it.
    Data::noIntro44 = true;
}

void SpecialLevel::start()
{
    play(turrel, "appear", Held);
    // Present only if setProps called addPanel.
    if (panel)
        play(panel, "appear", Held, panelRisen);
    sounds().playSound("start2", 0, setting.riseSoundDelay);
    if (!sounds().muted)
        afterFrames(framesUntilLasers, [this] { startLasers(); });
    startPuzzle();
}

// After a quick ending nothing would fade them out again.
void SpecialLevel::startLasers()
{
    if (!decided())
        sounds().loopSound2("lasers");
}

void SpecialLevel::playEnding(std::string_view animation)
{
    // won() is asked when the animation ends, not when it starts.
    play(mox, animation, Held, [this] { won() ? setWinTimer() : setFail(setting.failDelay); });
}

} // namespace mox
