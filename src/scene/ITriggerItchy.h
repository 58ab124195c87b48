#pragma once

#include "shell/Platform.h"

namespace mox {

// Something in a scene that tells the running scene what happens to it.
class ITriggerItchy : public std::enable_shared_from_this<ITriggerItchy> {
public:
    explicit ITriggerItchy(std::string id)
        : objectName(std::move(id))
    {
    }
    ITriggerItchy(const ITriggerItchy&) = delete;
    virtual ~ITriggerItchy() = default;

    const std::string& name() const { return objectName; }
    // Stops taking input.
    virtual void deactivate() = 0;
    // Off the display and deaf, for good. The object stays alive, and inert, until the event under way is over and
    // nobody else holds it. Removing it again does nothing.
    void removeSelf();
    bool removed() const { return gone; }

protected:
    // The scene may do anything inside this call, including removing the reporter.
    void report(bool byClick, bool thirdOption = false);
    // What removing undoes for this kind of object.
    virtual void takeDown() = 0;

    std::string objectName;

private:
    bool gone = false;
};

using ObjectsPool = std::vector<std::shared_ptr<ITriggerItchy>>;

void joinPool(std::shared_ptr<ITriggerItchy>);

// Makes an object that belongs to the running scene's pool.
template<typename T, typename... Args> std::shared_ptr<T> makePooled(Args&&... arguments)
{
    auto object = std::make_shared<T>(std::forward<Args>(arguments)...);
    joinPool(object);
    return object;
}

class SwipeManager;

// Something that a swipe area can report for.
class SwipeTarget : public ITriggerItchy {
public:
    using ITriggerItchy::ITriggerItchy;

    // For the scene to keep the area in; the area empties it when it removes itself.
    SwipeManager* swipeManager = nullptr;
};

// In design units.
struct Circle {
    // Areas keep whole units; fractions are cut toward zero.
    static Point truncated(Point p) { return {std::trunc(p.x), std::trunc(p.y)}; }
    Circle truncated() const { return {truncated(centre), std::trunc(radius)}; }

    bool surrounds(Point) const;
    bool touches(Point) const; // The rim counts too.

    Point centre;
    double radius = 0;
};

} // namespace mox
