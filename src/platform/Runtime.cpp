/*
 * Holds the one runtime that runtime() hands out, and fixes the order of work within a frame.
 * Objects given to releaseLater live until the end of the frame, or until the runtime itself dies.
 */
#include "platform/Runtime.h"

#include <utility>

namespace platform {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime()
{
    return *current;
}

Runtime::Runtime(Host& owner, const Host::Settings& settings)
    : host(owner)
    , random(settings.seed)
    , audio(owner.audioDevice(), clock)
    , assets(settings.folderOfAssets, owner.audioDevice(), settings.loading)
    , stage(std::make_shared<Stage>(settings.screen))
    , saveFolder(settings.saveFolder)
{
    if (current)
        throw std::logic_error("There is a runtime already.");
    current = this;
}

Runtime::~Runtime()
{
    // Destructors run here may still call runtime(), so the pointer is cleared only afterwards.
    releaseLeftovers();
    current = nullptr;
}

void Runtime::releaseLater(std::shared_ptr<void> object)
{
    if (object)
        leftovers.push_back(std::move(object));
}

void Runtime::releaseLeftovers()
{
    // A destructor may leave more behind.
    while (!leftovers.empty())
        std::exchange(leftovers, {});
}

void Runtime::runFrame(Milliseconds now)
{
    stage->advanceFrame();
    // The clock moves before the reports and the frame listeners, so what they read from it is
    // this frame's time.
    clock.advanceTo(now);
    audio.reportCompletions();
    assets.reportCompletions();
    everyFrame.emit();
    releaseLeftovers();
}

void Runtime::draw(DrawList& quads, const Matrix& screenToTarget) const
{
    quads.clear();
    stage->draw(quads, screenToTarget, 1);
}

} // namespace platform
