/*
 * Runs timers and tweens from advanceTo, the one place where time moves. The clock keeps weak
 * pointers and the returned Subscription gets the owning one, so an entry whose last owner is gone
 * drops out at the next tick. Each tick clears dead entries, fires due timers in order of their
 * due time, then steps the tweens.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Each curve takes 0 to 0 and 1 to 1; at 0.5 QuadOut is already at 0.75.
double eased(Ease ease, double progress)
{
    using std::numbers::pi;
    const double rest = 1 - progress;
    switch (ease) {
    case Ease::Linear: return progress;
    case Ease::QuadIn: return progress * progress;
    case Ease::QuadOut: return 1 - rest * rest;
    case Ease::QuadInOut: return progress < 0.5 ? 2 * progress * progress : 1 - 2 * rest * rest;
    case Ease::SineIn: return 1 - std::cos(progress * pi / 2);
    case Ease::SineOut: return std::sin(progress * pi / 2);
    case Ease::SineInOut: return (1 - std::cos(progress * pi)) / 2;
    }
    return progress;
}

Subscription Clock::after(int milliseconds, Action action)
{
    return addTimer(milliseconds, false, std::move(action));
}

Subscription Clock::every(int milliseconds, Action action)
{
    return addTimer(milliseconds, true, std::move(action));
}

Subscription Clock::addTimer(int milliseconds, bool repeats, Action action)
{
    auto timer = std::make_shared<Timer>(Timer {time + milliseconds, milliseconds, repeats, std::move(action)});
    timers.push_back(timer);
    // Taken before the move below empties timer.
    const bool* spent = &timer->spent;
    return Subscription(std::move(timer), spent);
}

Subscription Clock::tween(Tween tween)
{
    auto running = std::make_shared<RunningTween>(RunningTween {std::move(tween), time, {}});
    for (const auto& goal : running->tween.goals)
        running->from.push_back(*goal.value);
    tweens.push_back(running);
    const bool* spent = &running->spent;
    return Subscription(std::move(running), spent);
}

void Clock::cancelTweensOf(const void* object)
{
    for (const auto& entry : tweens) {
        if (const auto running = entry.lock(); running && running->tween.object.lock().get() == object)
            running->spent = true;
    }
}

void Clock::advanceTo(Milliseconds newTime)
{
    time = newTime;
    const auto over = [](const auto& entry) { return entry.expired() || entry.lock()->spent; };
    // Entries are erased only here, before the callbacks run. What a callback starts is appended,
    // so the indices below the two counts stay valid.
    std::erase_if(timers, over);
    std::erase_if(tweens, over);

    // What a callback starts waits for the next tick, even at 0 ms.
    const std::size_t timerCount = timers.size();
    const std::size_t tweenCount = tweens.size();

    while (const auto timer = earliestDue(timerCount)) {
        // Settled before the action runs. With interval 100, due 100 and time 350 the next due
        // time is 351; being past now, it also lets the loop end.
        timer->spent = !timer->repeats;
        // After a stall a repeating timer fires once, not once for each beat it missed.
        timer->due = std::max(timer->due + timer->interval, time + 1);
        timer->action();
    }
    for (std::size_t i = 0; i < tweenCount; ++i) {
        if (const auto running = tweens[i].lock(); running && !running->spent)
            step(*running);
    }
}

std::shared_ptr<Clock::Timer> Clock::earliestDue(std::size_t among) const
{
    std::shared_ptr<Timer> earliest;
    for (std::size_t i = 0; i < among; ++i) {
        auto timer = timers[i].lock();
        if (timer && !timer->spent && timer->due <= time && (!earliest || timer->due < earliest->due))
            earliest = std::move(timer);
    }
    return earliest;
}

bool Clock::RunningTween::orphaned() const
{
    // expired() is also true of a pointer that never had an owner. Ownership order tells the two
    // apart, as only an empty pointer ranks equal to nobody.
    const std::weak_ptr<const void> nobody;
    const bool hadOwner = nobody.owner_before(tween.object) || tween.object.owner_before(nobody);
    return hadOwner && tween.object.expired();
}

void Clock::step(RunningTween& running) const
{
    const Tween& tween = running.tween;
    if (running.orphaned()) {
        running.spent = true;
        return;
    }
    // A length of 0 is spent at once, so the division is never reached. At 50 ms of 200 with
    // QuadOut, progress 0.25 gives a share of 0.4375, which puts a value going from 0 to 80 at 35.
    running.spent = time - running.start >= tween.milliseconds;
    const double share = running.spent ? 1 : eased(tween.ease, double(time - running.start) / tween.milliseconds);
    for (std::size_t i = 0; i < tween.goals.size(); ++i)
        *tween.goals[i].value = std::lerp(running.from[i], tween.goals[i].to, share);
    if (running.spent && tween.onComplete)
        tween.onComplete();
}

} // namespace platform
