/*
 * Runs the machinery under a scene script. Reports from scene objects come in through pullTrigger
 * and swiped, are matched to a handler by the reporter's address, and run through guarded, as do
 * timers and frame listeners; afterwards guarded switches input off if an ending is decided and
 * drops what has been removed. claim settles which ending stands, and screenOpened keeps a second
 * ending screen from opening. deleteObjects clears a scene for rebuilding, while leave also sets
 * left, after which reports and new tasks are refused.
 */
#include "levels/Level.h"

#include "platform/Log.h"
#include "scene/HelpSign.h"
#include "shell/Game.h"

#include "menu/Menu.h"
#include <utility>

namespace mox {

void Level::setUp()
{
    setBackground();
    setObjects();
    makeUI();
    begin();
}

void Level::soundsStarted()
{
    if (!left)
        afterSoundStart();
}

void Level::pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption)
{
    // An outcome cuts off just the player's acts. Ends, drops and loop jumps still come through,
    // which finale needs: its win timer starts from an end reported after the win was claimed.
    const auto found = handlers.find(&obj);
    if (left || found == handlers.end() || (byClick && decided()))
        return;
    Handlers& bound = found->second;
    if (!byClick) {
        // A copy, since the handler may bind another in its place.
        auto handler = bound.other;
        // Emptied before the handler runs: one that calls whenEnds again puts its successor here,
        // and emptying it later would lose that.
        if (bound.otherOnce)
            bound.other = nullptr;
        return dispatch(std::move(handler), thirdOption);
    }
    // A drawer's report disarms it; the scene asked for every toggle, unless the handler disarms it again.
    if (auto* drawer = dynamic_cast<DrawerLike*>(&obj))
        drawer->clickTriggerCocked = true;
    dispatch(bound.byClick, thirdOption);
}

void Level::swiped(SwipeManager& area)
{
    const auto found = swipeHandlers.find(&area);
    if (!left && found != swipeHandlers.end() && !decided())
        dispatch([handler = found->second](bool) { handler(); }, true);
}

void Level::dispatch(std::function<void(bool)> handler, bool thirdOption)
{
    if (handler)
        guarded([handler = std::move(handler), thirdOption] { handler(thirdOption); })();
}

// Whatever a late report or timer switches on after the outcome is switched off again.
Action Level::guarded(Action action)
{
    return [this, action = std::move(action)] {
        action();
        if (decided())
            stopClicks();
        dropRemoved();
    };
}

// What is done is let go at once, so that a scene that keeps making things does not keep all it ever made.
void Level::dropRemoved()
{
    for (ObjectsPool* objects : {&pool, &unpooled}) {
        std::erase_if(*objects, [this](const auto& object) {
            if (!object->removed())
                return false;
            // The maps are keyed by address, so the entries have to go with the object; a later
            // object at the same address would otherwise inherit its handlers.
            handlers.erase(object.get());
            swipeHandlers.erase(object.get());
            return true;
        });
    }
    std::erase_if(tasks, [](const auto& task) { return !*task; });
}

void Level::onTap(const Animated& object, Action action)
{
    object->clickTriggerCocked = true;
    handlers[object.get()].byClick = [action = std::move(action)](bool) { action(); };
}

void Level::onTap(const TapArea& area, Action action)
{
    handlers[area.get()].byClick = [action = std::move(action)](bool) { action(); };
}

void Level::onTap(const DragObject& object, Action action)
{
    handlers[object.get()].byClick = [action = std::move(action)](bool) { action(); };
}

void Level::onToggle(const Drawer& drawer, Toggled handler)
{
    drawer->clickTriggerCocked = true;
    handlers[drawer.get()].byClick = std::move(handler);
}

void Level::onSwipe(const SwipeArea& area, Action action)
{
    swipeHandlers[area.get()] = std::move(action);
}

void Level::onDrop(const DragObject& object, Dropped handler)
{
    handlers[object.get()].other = std::move(handler);
}

void Level::onLoopEnd(const MovingImage& image, Action action)
{
    image->loopendTriggerCocked = true;
    handlers[image.get()].other = [action = std::move(action)](bool) { action(); };
}

// Drops, loop jumps and ends share one slot, so of two calls before the end, the second handler
// runs and the first does not.
void Level::whenEnds(const Animated& object, Action action)
{
    object->animationTriggerCocked = true;
    Handlers& bound = handlers[object.get()];
    bound.other = [action = std::move(action)](bool) { action(); };
    bound.otherOnce = true;
}

void Level::takeTaps(const TapArea& area, bool on)
{
    if (on && area->removed())
        platform::fault(area->name() + " was removed and takes no taps again");
    area->isClickable = on;
}

void Level::takeTaps(const SwipeArea& area, bool on)
{
    if (on && area->removed())
        platform::fault("a swipe area was removed and takes no swipes again");
    area->setClickable(on);
}

void Level::Task::cancel() const
{
    if (const auto running = subscription.lock())
        running->cancel();
}

// The list holds the owning reference and a Task just a weak one, so cancelling a task that was
// already dropped does nothing.
Level::Task Level::keep(Subscription subscription)
{
    if (left)
        return {};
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

// The listener needs its own Task to stop itself, but that exists only once everyFrame has
// returned, hence the shared one filled in afterwards. With 3, the count goes 2, 1, 0 and the
// action runs on the third frame; 0 and 1 both mean the next.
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
    // Filtered, not guarded: events after the outcome are ignored, and objects removed by a
    // listener stay listed until the next guarded action.
    return keep(node.on(kind, [this, listener = std::move(listener)](PointerEvent& event) {
        if (!decided())
            listener(event);
    }));
}

void Level::show(const Marker& marker)
{
    const auto sign = HelpSign::create(marker.type, marker.at, marker.delay);
    if (marker.type == HelpSign::Type::Swipe)
        sign->destination = marker.to;
}

void Level::climb(std::initializer_list<Rung> ladder)
{
    // Steps taken out of order do not matter: with true, false, true the second marker shows. The
    // ladder needs at least one rung, for std::prev.
    const auto next = std::ranges::find(ladder, false, &Rung::taken);
    show(next == ladder.end() ? std::prev(next)->marker : next->marker);
}

void Level::switchLoop(unsigned loopedSound)
{
    sounds().stopLooping();
    sounds().loopedSound = loopedSound;
    sounds().playBackground();
}

void Level::unlockAchievement(int number)
{
    game().unlockAchievement(number);
}

void Level::makeUI()
{
    game().menu->addOnscreenUI();
}

void Level::showHint()
{
    if (noHint || hintsHeld || !game().hasHints())
        return;
    // Markers from an earlier hint may still be up. With 2 there and 3 added, numbering covers the
    // three from index 2 on.
    const std::size_t earlier = game().hints.size();
    showMarkers();
    HelpSign::numberSteps(std::span(game().hints).subspan(earlier));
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
    // After Win has been claimed, Win again answers true and stops clicks once more, while Failure
    // answers false and changes nothing.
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
    takeBarDown();
    return true;
}

void Level::takeBarDown()
{
    noHint = true;
    if (!screenOpened)
        game().menu->clearMenu();
}

bool Level::beginFailure()
{
    return claim(Ending::Failure);
}

void Level::setWinTimer(int delay)
{
    // While a timer is pending its weak reference is alive, so a second call changes nothing: 1000
    // and then 300 still opens the screen after 1000.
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

void Level::finale(
    const Animated& clip, std::string_view animation, std::initializer_list<Animated> drawnInIt, int winDelay)
{
    beginWin();
    for (const Animated& object : drawnInIt)
        object->removeSelf();
    play(clip, animation, Held, [this, winDelay] { setWinTimer(winDelay); });
}

void Level::fail()
{
    if (!std::exchange(screenOpened, true))
        game().menu->setFail();
}

void Level::addVeil()
{
    veil = game().makePaw();
}

void Level::realStart()
{
    sounds().startSounds();
    soundsStarted();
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
    // Tasks and handlers go first, so that nothing the removals set off reaches the script. Each
    // list below is emptied before it is walked, so a removal cannot disturb the loop. The ending
    // and hintProgress stay as they are for a scene that builds anew.
    tasks.clear();
    handlers.clear();
    swipeHandlers.clear();
    for (ObjectsPool* objects : {&pool, &unpooled}) {
        for (const auto& object : std::exchange(*objects, {}))
            object->removeSelf();
    }
    for (const NodePtr& picture : std::exchange(pictures, {}))
        picture->removeFromParent();
}

void Level::leave()
{
    // Set before the teardown, so that a report made during it is ignored and keep takes on no new
    // task.
    left = true;
    deleteObjects();
    takeVeilDown();
}

} // namespace mox
