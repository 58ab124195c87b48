#pragma once

#include "platform/Signal.h"

#include <cstdint>

namespace platform {

constexpr int framesPerSecond = 30;

using Milliseconds = std::int64_t;

constexpr Milliseconds timeOfFrame(std::int64_t frame)
{
    return frame * 1000 / framesPerSecond;
}

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut };

double eased(Ease, double progress);

struct Tween {
    struct Goal {
        double* value;
        double to;
    };

    // Whose values these are. Once it is gone the tween stops, without its completion; with no owner, it is an object
    // that outlives the tween's handle.
    std::weak_ptr<const void> object = {};
    std::vector<Goal> goals;
    int milliseconds = 0;
    Ease ease = Ease::QuadOut;
    Action onComplete = {};
};

// Timers and tweens. Time moves only when the host says so, which makes it virtual on the headless host.
class Clock {
public:
    Milliseconds now() const { return time; }

    Subscription after(int milliseconds, Action);
    Subscription every(int milliseconds, Action);
    Subscription tween(Tween);
    void cancelTweensOf(const void* object);

    void advanceTo(Milliseconds);

private:
    struct Timer {
        Milliseconds due;
        int interval;
        bool repeats;
        Action action;
        bool spent = false;
    };

    struct RunningTween {
        bool orphaned() const;

        Tween tween;
        Milliseconds start;
        std::vector<double> from;
        bool spent = false;
    };

    Subscription addTimer(int milliseconds, bool repeats, Action);
    std::shared_ptr<Timer> earliestDue(std::size_t among) const;
    void step(RunningTween&) const;

    Milliseconds time = 0;
    std::vector<std::weak_ptr<Timer>> timers;
    std::vector<std::weak_ptr<RunningTween>> tweens;
};

} // namespace platform
