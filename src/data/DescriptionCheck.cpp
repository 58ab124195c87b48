/*
 * Walks a description from the scene down to its objects and their animations, and returns the
 * first fault as text, or nothing. faultOfScene hands each object to faultOfObject, which asks the
 * finder for a clip and measures the frame ranges against that clip's length. An animation's fault
 * gets the object's name in front on its way up.
 */
#include "data/DescriptionCheck.h"

#include <charconv>

namespace mox {

namespace {

// The whole text has to be the number: for an int, "12" passes, while "12px", "1.5", " 3" and an
// empty text give nothing.
template<typename Number> std::optional<Number> numberIn(const Markup& element, std::string_view attribute)
{
    const std::string_view text = element.attribute(attribute);
    Number number {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return {};
    return number;
}

std::optional<std::string> faultOfAnimation(const Markup& animation, int frameCount)
{
    const auto start = numberIn<int>(animation, "start");
    const auto end = numberIn<int>(animation, "end");
    if (animation.attribute("name").empty() || !start || !end)
        return "its animation at line " + std::to_string(animation.line) + " lacks a name or a whole frame number";
    // The first frame is 1, though one range of the game starts a step early, at 0; an end of 0 is the last frame.
    const bool fits = *start >= 0 && *start <= frameCount && (*end == 0 || (*end >= *start && *end <= frameCount));
    // With 20 frames, 5 to 0 fits and means 5 to 20, and 0 to 20 fits as well; 12 to 8 and 5 to 21
    // do not.
    if (!fits) {
        return "its animation " + std::string(animation.attribute("name")) + " runs from frame "
            + std::to_string(*start) + " to " + std::to_string(*end) + ", and its clip has "
            + std::to_string(frameCount);
    }
    return {};
}

} // namespace

std::optional<std::string> faultOfObject(const Markup& object, const ClipFinder& findClip)
{
    const std::string name(object.attribute("name"));
    // The place is required even of an object without a clip, since this comes before the lookup.
    if (object.tag != "object" || name.empty() || !numberIn<double>(object, "x") || !numberIn<double>(object, "y"))
        return "the object at line " + std::to_string(object.line) + " lacks a name or a place";
    // One without a clip is no animated object (a drawer, say), and nothing reads its frame ranges.
    const ClipPtr clip = findClip(name);
    if (!clip)
        return {};
    for (const Markup& animation : object.children) {
        if (auto fault = faultOfAnimation(animation, clip->totalFrames()))
            return "the object " + name + ": " + *fault;
    }
    return {};
}

std::optional<std::string> faultOfScene(const Markup& level, const ClipFinder& findClip)
{
    const Markup* objects = level.child("objects");
    if (level.tag != "level" || !objects)
        return "it holds no objects";
    for (const Markup& object : objects->children) {
        if (auto fault = faultOfObject(object, findClip))
            return fault;
    }
    return {};
}

} // namespace mox
