/*
 * Runs a marker through timed stages, each of which puts the next one in nextStep, so cancelling
 * that one subscription stops whatever is pending. A tap or hold plays its clip nearly to the end;
 * a swipe waits, travels to its destination, waits again and finishes.
 */
#include "scene/HelpSign.h"

#include "data/Data.h"
#include "shell/Game.h"
#include "shell/View.h"
#include "utility/ExtMath.h"

namespace mox {

namespace {

constexpr int swipeDelay = 1000;
constexpr double speed = 380;
constexpr double shortestTravel = 0.65;

} // namespace

std::shared_ptr<HelpSign> HelpSign::create(Type type, Point at, double delay)
{
    return game().hints.emplace_back(std::make_shared<HelpSign>(type, at, delay));
}

HelpSign::HelpSign(Type kind, Point at, double delay)
    : type(kind)
    , corner(at - fingertip)
{
    // A delay of 0.5 is 1400 ms. Until start runs, image is null.
    if (delay > 0)
        nextStep = runtime().clock.after(int(std::lround(delay * delayUnit)), [this] { start(); });
    else
        start();
}

void HelpSign::numberSteps(std::span<const std::shared_ptr<HelpSign>> markers)
{
    if (markers.size() < 2)
        return;
    int step = 0;
    for (const auto& marker : markers) {
        marker->step = ++step;
        marker->showStep();
    }
}

// Called from numberSteps and from start, because the number may come before or after the image.
// Frame 1 stands for no number, so step 2 shows frame 3.
void HelpSign::showStep() const
{
    // A swipe's hand says "from here to there" by itself.
    if (image && type != Type::Swipe)
        image->inner("hint-step").gotoAndStop(step + 1);
}

void HelpSign::start()
{
    image = Data::builtInClip(type == Type::Tap ? "hintSign"
            : type == Type::Swipe               ? "swipeSign"
                                                : "specialHintSign",
        corner);
    image->pointerEnabled = false;
    showStep();
    view().foreLayer->addChild(image);
    if (type == Type::Swipe) {
        image->stop();
        // destination is first read in travel, which leaves the creator this second to set it.
        nextStep = runtime().clock.after(swipeDelay, [this] { travel(); });
        return;
    }
    nextStep = runtime().everyFrame.listen([this] {
        if (image->currentFrame() >= image->totalFrames() - 1)
            finish();
    });
}

void HelpSign::travel()
{
    image->gotoAndStop(2);
    // A distance of 760 takes 2 s; one of 190 would take 0.5 s and is held at 0.65.
    const double seconds = std::max(shortestTravel, ExtMath::calculateDistance(image->position(), destination) / speed);
    const Point end = destination - fingertip;
    const auto arrive = [this] {
        image->gotoAndStop(1);
        nextStep = runtime().clock.after(swipeDelay, [this] { finish(); });
    };
    nextStep = runtime().clock.tween(
        {image, {{&image->x, end.x}, {&image->y, end.y}}, int(seconds * 1000), Ease::QuadInOut, arrive});
}

void HelpSign::finish()
{
    removeSelf();
    // This may be the marker's last owner, so nothing follows.
    std::erase_if(game().hints, [this](const auto& listed) { return listed.get() == this; });
}

// Leaves the marker listed in Game::hints; finish and Game::clearIt take it out.
void HelpSign::removeSelf()
{
    removed = true;
    nextStep.cancel();
    if (image)
        image->removeFromParent();
    image.reset();
}

} // namespace mox
