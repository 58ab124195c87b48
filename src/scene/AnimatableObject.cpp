/*
 * Plays named frame ranges of a clip as its XML record describes them. Setting an animation loads
 * its range, each update steps the frame, and a range that ends either loops, holds or falls back
 * to idle. Taps switch to the clicked animation, and cocked triggers report taps and endings. The
 * record pointer doubles as the sign of life: once take-down clears it, updates and new settings
 * do nothing.
 */
#include "scene/AnimatableObject.h"

#include "data/Data.h"
#include "levels/ILevel.h"
#include "platform/Log.h"
#include "shell/Game.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"
#include "utility/ExtMath.h"

namespace mox {

namespace {

// Throws if no level is running, or if it lacks the objects or this name. The object keeps a
// pointer to the record, which must therefore outlive its use.
const Markup& recordInRunningScene(const std::string& name)
{
    const Markup* objects = game().currLevel ? game().currLevel->levelXML().child("objects") : nullptr;
    const Markup* record = objects ? objects->childNamed("object", name) : nullptr;
    if (!record)
        throw std::out_of_range("XML not found. Object: " + name);
    return *record;
}

} // namespace

AnimatablePtr AnimatableObject::create(const std::string& name, bool isClickable, const Markup* specXml)
{
    auto object = std::make_shared<AnimatableObject>(name, specXml ? *specXml : recordInRunningScene(name));
    view().animatableVector.push_back(object);
    object->setClickable(isClickable);
    if (!specXml)
        joinPool(object);
    return object;
}

AnimatableObject::AnimatableObject(const std::string& name, const Markup& record)
    : SwipeTarget(name)
    , image(Data::requireImage(name, {record.number("x"), record.number("y")}))
    , description(&record)
{
    // Many a screen has no idle of its own: that is no mistake, since nobody asked for one.
    if (record.childNamed("animation", "idle"))
        setAnimation("idle");
    else
        currAnimationType = "idle";
    image->gotoAndStop(currFrame);
}

void AnimatableObject::setAnimation(std::string_view type)
{
    if (!description || (type == currAnimationType && !goThrough))
        return;
    currAnimationType = type;
    const Markup* animation = description->childNamed("animation", type);
    if (!animation) {
        // Not every object has a picture for being tapped, so that one is let pass. The current
        // name has changed by now, while the frame range is still the former one.
        if (type != "clicked")
            platform::fault(name() + " has no animation \"" + currAnimationType + "\"");
        return;
    }
    animStart = currFrame = int(animation->number("start"));
    // An end of 0 stands for the clip's last frame: start 5 and end 0 on a clip of 40 frames play
    // 5 to 40.
    animEnd = animation->number("end") == 0 ? image->totalFrames() : int(animation->number("end"));
    isAnimated = animStart != animEnd;
    isLooped = animation->attribute("loop") == "yes";
    const std::string_view sound = animation->attribute("sound");
    if (!sound.empty() && (game().backDirection() == BackDirection::Exit || !sounds().menuSounds()))
        sounds().playSound(sound);
    image->gotoAndStop(currFrame);
}

void AnimatableObject::updateAnimation(int frames)
{
    if (!description)
        return;
    // The delay runs down only during "idle". With a dt of 35, a delay of 3500 is used up on the
    // 100th update.
    if (hasIdleAnimaton && currAnimationType == "idle" && (currIdleDelay -= game().dt) <= 0) {
        currIdleDelay = idleDelay;
        playRandomIdle();
    }
    if (!isAnimated)
        return;
    currFrame += frames;
    // The end frame itself is still shown. Any overshoot is dropped: in a loop from 10 to 20,
    // frame 19 plus 3 goes back to 10.
    if (currFrame > animEnd) {
        view().animationEnded.emit(*this);
        currFrame = isLooped ? animStart : animEnd;
        if (!isLooped)
            endAnimation();
    }
    // A listener or a report above may have taken the object down, so this is asked again.
    if (description)
        image->gotoAndStop(currFrame);
}

void AnimatableObject::endAnimation()
{
    if (holdAnimationEnd)
        isAnimated = false;
    else
        setAnimation(currSetNumber == 1 ? "idle" : "idle2");
    if (animationTriggerCocked) {
        // Cleared before the report, so that whoever receives it can cock the trigger again.
        animationTriggerCocked = false;
        report(false);
    }
}

void AnimatableObject::activateRandomIdle(int interval)
{
    hasIdleAnimaton = true;
    idleDelay = currIdleDelay = interval;
}

void AnimatableObject::playRandomIdle()
{
    // Only the count reaches the draw, not the names that were found, so the variants must be
    // numbered without a gap.
    const auto count = std::ranges::count_if(description->children, [](const Markup& animation) {
        const std::string_view type = animation.attribute("name");
        return type == "idleR1" || type == "idleR2" || type == "idleR3";
    });
    if (count > 0)
        setAnimation("idleR" + std::to_string(ExtMath::rngesus(int(count))));
}

void AnimatableObject::setClickable(bool clickable)
{
    if (description && clickable != isClickable())
        onClick = clickable ? image->on(Pointer::Click, [this](PointerEvent&) { tap(); }) : Subscription();
}

void AnimatableObject::tap()
{
    // A swallowed tap is not reported either.
    if (!goThrough && oneClickAtTime && (currAnimationType == "clicked" || currAnimationType == "clicked2"))
        return;
    setAnimation(currSetNumber == 1 ? "clicked" : "clicked2");
    if (clickTriggerCocked)
        report(true);
}

void AnimatableObject::takeDown()
{
    description = nullptr;
    onClick.cancel();
    image->removeFromParent();
    // The list shares ownership, so this may release the last reference and has to come last.
    std::erase_if(view().animatableVector, [this](const AnimatablePtr& listed) { return listed.get() == this; });
}

} // namespace mox
