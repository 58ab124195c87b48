#pragma once

#include "scene/BmpFrames.h"
#include "scene/ITriggerItchy.h"

namespace mox {

// A thing with a closed and an open picture, toggled by a tap inside a circle. Each toggle brings it to the front.
class DrawerLike : public SwipeTarget {
public:
    // The pictures are the frames of the clip of that name, or of the drawer's own.
    DrawerLike(const std::string& type, Point origin, NodePtr parent, std::string_view picture = {});

    // Neither reports.
    void open() { show(openedImageNumber, true); }
    void close() { show(closedImageNumber, false); }

    // Also switches taps on.
    void setClickableArea(Point centre, double radius);
    void setClickable(bool);
    bool takes(Point point) const { return onClick && circle.surrounds(point); }
    const Circle& tapArea() const { return circle; }
    const Node* picture() const { return shown.get(); }

    void deactivate() override { setClickable(false); }

    int closedImageNumber = 1;
    int openedImageNumber = 2;
    int currFrame = 0;
    bool isOpened = false;
    bool clickTriggerCocked = false; // The next toggle is reported. Cleared then.

private:
    void takeDown() override;
    void show(int frame, bool opened);
    void tap();

    Point position;
    NodePtr container;
    std::string clipName;
    BmpFrames frameSet;
    NodePtr shown;
    Circle circle;
    Subscription onClick;
};

} // namespace mox
