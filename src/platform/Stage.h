#pragma once

#include "platform/TextField.h"

#include <map>

namespace platform {

// The display: the root of the tree, where the host's input turns into events.
class Stage : public Node {
public:
    explicit Stage(Size screen)
        : screenSize(screen)
    {
    }

    // Fixed at launch. It is the device's resolution, the full-screen size and the display's size all at once.
    Size size() const { return screenSize; }
    Point pointer() const { return pointerPosition; }
    // True when the latest pointer was a finger, so that a mouse on a touch laptop is still treated as a mouse.
    bool supportsMultiTouch() const { return latestPointer != mousePointer; }
    bool pointsAtHandCursor();
    void setKeyboardFocus(const std::shared_ptr<TextField>&);

    void pointerMove(PointerId, Point);
    void pointerDown(PointerId, Point);
    void pointerUp(PointerId, Point);
    // Returns whether the key's default handling is still wanted.
    bool pressKey(int code);
    void releaseKey(int code);
    void enterText(std::string_view);

    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<> resized;
    Signal<> focusLost;
    Signal<> focusReturned;
    Signal<Orientation, Orientation> orientationChanged; // Before, after.

private:
    struct Contact {
        std::weak_ptr<Node> pressed;
        std::weak_ptr<Node> under;
    };

    NodePtr targetAt(Point);
    void deliver(Pointer kind, const NodePtr& target, PointerId);

    Size screenSize;
    Point pointerPosition;
    PointerId latestPointer = mousePointer;
    std::map<PointerId, Contact> contacts;
    std::weak_ptr<TextField> keyboardFocus;
};

} // namespace platform
