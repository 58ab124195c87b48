#pragma once

#include "platform/Geometry.h"

namespace platform {

struct Event {
    // No further listener hears the event.
    void stop() { stopped = true; }
    void preventDefault() { defaultPrevented = true; }

    bool stopped = false;
    bool defaultPrevented = false;
};

enum class Pointer { Press, Release, Click, TouchBegin, TouchOut };
constexpr std::size_t pointerEventKinds = 5;

// The mouse, or one finger from touching to lifting.
using PointerId = int;
constexpr PointerId mousePointer = -1;

struct PointerEvent : Event {
    Point position; // In screen pixels.
    PointerId id = mousePointer;
};

namespace keys {
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int f1 = 112;
constexpr int back = 16777238;
constexpr int other = 0;
} // namespace keys

struct KeyEvent : Event {
    int code = keys::other;
};

enum class Orientation { Unknown, Upright, UpsideDown, RotatedLeft, RotatedRight };

} // namespace platform
