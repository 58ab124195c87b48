#include "levels/Level.h"

#include <utility>

namespace mox {

void Level::setUp()
{
    setBackground();
    setObjects();
    makeUI();
    begin();
}

void Level::pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption)
{
    const auto found = handlers.find({obj.name(), byClick});
    if (left || found == handlers.end() || (byClick && decided()))
        return;
    // A copy, since a handler may put another in its place.
    guarded([handler = found->second, thirdOption] { handler(thirdOption); })();
}

// Whatever a late report or timer switches on after the outcome is switched off again.
Action Level::guarded(Action action)
{
    return [this, action = std::move(action)] {
        action();
        if (decided())
            stopClicks();
    };
}

void Level::onTap(const std::string& name, Action action)
{
    onToggle(name, [action = std::move(action)](bool) { action(); });
}

void Level::onEnd(const std::string& name, Action action)
{
    onDrop(name, [action = std::move(action)](bool) { action(); });
}

void Level::onToggle(const std::string& name, std::function<void(bool)> handler)
{
    handlers[{name, true}] = std::move(handler);
}

void Level::onDrop(const std::string& name, std::function<void(bool)> handler)
{
    handlers[{name, false}] = std::move(handler);
}

void Level::Task::cancel() const
{
    if (const auto running = subscription.lock())
        running->cancel();
}

Level::Task Level::keep(Subscription subscription)
{
    if (left)
        return {};
    std::erase_if(tasks, [](const auto& task) { return !*task; });
    return {tasks.emplace_back(std::make_shared<Subscription>(std::move(subscription)))};
}

Level::Task Level::after(int milliseconds, Action action)
{
    return keep(runtime().clock.after(milliseconds, guarded(std::move(action))));
}

Level::Task Level::every(int milliseconds, Action action)
{
    return keep(runtime().clock.every(milliseconds, guarded(std::move(action))));
}

Level::Task Level::everyFrame(Action action)
{
    return keep(runtime().everyFrame.listen(guarded(std::move(action))));
}

Level::Task Level::afterFrames(int displayFrames, Action action)
{
    const auto self = std::make_shared<Task>();
    return *self = everyFrame([self, displayFrames, action = std::move(action)]() mutable {
        if (--displayFrames > 0)
            return;
        self->cancel();
        action();
    });
}

Level::Task Level::tween(platform::Tween tween)
{
    if (tween.onComplete)
        tween.onComplete = guarded(std::move(tween.onComplete));
    return keep(runtime().clock.tween(std::move(tween)));
}

Level::Task Level::listen(Node& node, Pointer kind, std::function<void(PointerEvent&)> listener)
{
    return keep(node.on(kind, [this, listener = std::move(listener)](PointerEvent& event) {
        if (!decided())
            listener(event);
    }));
}

void Level::showHint()
{
    if (noHint || !game().hasHints())
        return;
    showMarkers();
    addHintPause();
}

void Level::addHintPause()
{
    noHint = true;
    hintTimer.cancel();
    hintTimer = after(Data::hintDelay, [this] { stopHintPause(); });
}

void Level::stopClicks()
{
    for (const auto& object : pool)
        object->deactivate();
}

bool Level::claim(Ending wanted)
{
    if (!decided())
        ending = wanted;
    if (ending == wanted)
        stopClicks();
    return ending == wanted;
}

bool Level::beginWin()
{
    if (!secureWin())
        return false;
    noHint = true;
    if (!screenOpened)
        game().menu->clearMenu();
    return true;
}

bool Level::beginFailure()
{
    return claim(Ending::Failure);
}

void Level::setWinTimer(int delay)
{
    if (beginWin() && lastWinTimer.subscription.expired())
        lastWinTimer = after(delay, [this] { preWin(); });
}

void Level::setFail(int delay)
{
    if (beginFailure() && failTimer.subscription.expired())
        failTimer = after(delay, [this] { fail(); });
}

void Level::preWin()
{
    if (beginWin() && !std::exchange(screenOpened, true))
        game().menu->winMenu();
}

void Level::fail()
{
    if (!std::exchange(screenOpened, true))
        game().menu->setFail();
}

void Level::realStart()
{
    sounds().startSounds();
    takeVeilDown();
}

void Level::takeVeilDown()
{
    if (const ClipPtr paw = std::exchange(veil, nullptr)) {
        paw->removeFromParent();
        game().removePawImage();
    }
}

void Level::deleteObjects()
{
    tasks.clear();
    for (ObjectsPool* objects : {&pool, &unpooled}) {
        for (const auto& object : std::exchange(*objects, {}))
            object->removeSelf();
    }
    for (const NodePtr& picture : std::exchange(pictures, {}))
        picture->removeFromParent();
}

void Level::leave()
{
    left = true;
    deleteObjects();
    takeVeilDown();
}

} // namespace mox
