/*
 * Drives a runtime by explicit calls and records what it does, such as sounds started and faults
 * reported. Frame times come from a counter, not from waiting.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/Compositor.h"
#include "platform/Log.h"

namespace platform {

HeadlessHost::HeadlessHost(const Settings& settings)
    : platform(*this, settings)
    , recording(platform.audio.started.listen(
          [this](const Channel& channel) { startedSounds.push_back(channel.playback()); }))
{
    countFaults([this](std::string_view fault) { faults.emplace_back(fault); });
}

HeadlessHost::~HeadlessHost()
{
    // The callback captured this host, so it must not stay behind.
    countFaults({});
}

void HeadlessHost::runFrames(int count)
{
    // Counted up before use, so the first frame is number 1.
    for (; count > 0; --count)
        platform.runFrame(timeOfFrame(++frame));
}

void HeadlessHost::pressKey(int code)
{
    if (stage().pressKey(code) && code == keys::back)
        closed = true;
}

Image HeadlessHost::screenshot() const
{
    DrawList quads;
    platform.draw(quads);
    Image picture(stage().size(), black);
    composite(quads, picture);
    return picture;
}

} // namespace platform
