#pragma once

#include "platform/Runtime.h"

// The platform's everyday words, so that game code can use them bare.
namespace mox {

using platform::Action;
using platform::ClipPtr;
using platform::Ease;
using platform::Markup;
using platform::Node;
using platform::NodePtr;
using platform::Point;
using platform::Pointer;
using platform::PointerEvent;
using platform::Rect;
using platform::runtime;
using platform::Subscription;

} // namespace mox
