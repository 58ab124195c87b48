#pragma once

#include "shell/Platform.h"

namespace mox {

// A clip that acts when it is clicked. Its creator starts it and adds its image to a layer.
class Button {
public:
    enum class Type { KeepsItsLook, ShowsSecondFrame };

    Button(ClipPtr standImage, Point at, Action exFunction, Type = Type::ShowsSecondFrame);

    // Called on every click, before the action.
    void setSound(Action sound) { soundFunction = std::move(sound); }
    void startUp();
    void pause();
    void resume();
    void deleteSelf();

    const ClipPtr image;

private:
    void press();

    Action executableFunction;
    Action soundFunction = [] {};
    Type type;
    Subscription onClick, onPress, onRelease;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace mox
