#pragma once

#include "scene/Clickable.h"
#include "scene/HelpSign.h"

namespace mox {

// A clip that travels at a constant speed and jumps back to its start when it reaches a limit. It is never pooled.
class LoopedImage : public ITriggerItchy {
public:
    // Speeds are design units a second. The limit is an x unless the image moves only vertically.
    LoopedImage(ClipPtr clip, Point from, double speedAlongX, double turnAt, double speedAlongY = 0);

    void setName(std::string id) { objectName = std::move(id); }
    // A tap area that travels with the image.
    std::shared_ptr<Clickable> associateClickable(Point offset, double radius, std::string id);
    // A marker that travels with it, in place of any earlier one.
    void addTapSign(std::shared_ptr<HelpSign>);

    void deactivate() override { }

    const ClipPtr image;
    double xSpeed;
    double ySpeed;
    double limit;
    bool loopendTriggerCocked = false; // Every jump back is reported. Stays set.

private:
    void takeDown() override;
    void advance();
    void moveTo(Point);

    Point start;
    int heading; // The sign of the first x speed.
    std::shared_ptr<Clickable> tapArea;
    Point tapAreaOffset;
    std::shared_ptr<HelpSign> tapSign;
    Subscription onFrame;
};

} // namespace mox
