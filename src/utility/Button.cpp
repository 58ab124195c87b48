/*
 * Turns a clip into a button by holding pointer subscriptions on it: resume makes them and pause
 * cancels them. The constructor only places the clip, so it ignores clicks until startUp has run.
 */
#include "utility/Button.h"

#include "shell/Game.h"

namespace mox {

Button::Button(ClipPtr standImage, Point at, Action exFunction, Type feedback)
    : image(std::move(standImage))
    , executableFunction(std::move(exFunction))
    , type(feedback)
{
    image->moveTo(at);
}

void Button::startUp()
{
    image->handCursor = true;
    image->stop();
    resume();
}

void Button::pause()
{
    onClick.cancel();
    onPress.cancel();
    onRelease.cancel();
}

void Button::resume()
{
    // The listener has a copy, since most actions end the screen, and this button with it.
    onClick = image->on(Pointer::Click, [this, action = executableFunction](PointerEvent&) {
        soundFunction();
        action();
    });
    if (type == Type::ShowsSecondFrame)
        onPress = image->on(Pointer::Press, [this](PointerEvent&) { press(); });
}

void Button::press()
{
    image->gotoAndStop(2);
    // Heard on the whole game, so the first frame comes back even when the pointer is released off
    // the button.
    onRelease = game().on(Pointer::Release, [this](PointerEvent&) {
        onRelease.cancel();
        image->gotoAndStop(1);
    });
}

void Button::deleteSelf()
{
    image->removeFromParent();
    pause();
}

} // namespace mox
