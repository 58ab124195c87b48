/*
 * Turns ids into sounds and sounds into running channels. Scene sounds come from the loaded set
 * through pullSound, built-in ones through pullEmbedSound. A null sound gives a null channel,
 * which the helpers here accept, so a sound that cannot be had is simply not heard. Tracked
 * channels stand in one list, through which stopLast, a fade and stopAll reach them.
 */
#include "platform/Log.h"
#include "sound/MainSoundManager.h"
#include "utility/ExtMath.h"

namespace mox {

namespace {

// Asking for a group's id draws one of its members, never the same number twice running.
const std::map<std::string_view, std::vector<std::string_view>> variantGroups {
    {"hunger", {"hunger1", "hunger2", "hunger3"}},
    {"nuvar", {"nuvar", "nuvar2", "nuvar3"}},
    {"earth power", {"earth1", "earth2", "earth3", "earth4", "earth5"}},
    {"bleat", {"bleat1", "bleat2", "bleat3"}},
    {"fire 9", {"fire 91", "fire 92", "fire 93", "fire 94", "fire 95"}},
    {"fail 44", {"fail1", "fail2"}},
    {"locked", {"locked", "locked2", "locked3"}},
    {"spank", {"spank", "spank2"}},
    {"bum", {"bum1", "bum2", "bum3"}},
    {"switch", {"switch", "switch2", "switch3", "switch4"}},
    {"faucet", {"faucet", "faucet2", "faucet3", "faucet4", "faucet5"}},
};

} // namespace

platform::SoundPtr MainSoundManager::findInSet(std::string_view id) const
{
    // Without a set there is nothing to stand in, so the caller gets null.
    if (soundsArray.empty())
        return nullptr;
    const auto found = soundsMap.find(id);
    if (found == soundsMap.end()) {
        // The first sound of the set stands in, as it always has.
        platform::fault("the sound set has no \"" + std::string(id) + "\"");
        return soundsArray.front();
    }
    // The map counts from 1. The entry may still be null while its file loads.
    return soundsArray[found->second - 1];
}

platform::SoundPtr MainSoundManager::pullSound(std::string_view id)
{
    if (const auto group = variantGroups.find(id); group != variantGroups.end()) {
        // The draw counts from 1 and is remembered across groups: after 2 gives "nuvar2", the next
        // "bleat" is not "bleat2" either.
        prevUsed = ExtMath::rngesusExclude(int(group->second.size()), prevUsed);
        return findInSet(group->second[prevUsed - 1]);
    }
    // These ids belong to the built-in set, so the scene's set is not asked for them.
    if (id == "tut mox" || id == "tut thing" || id == "tut crowbar" || id == "tut yarn")
        return pullEmbedSound(id);
    return findInSet(id == "bumout" ? "bum6" : id);
}

platform::SoundPtr MainSoundManager::pullEmbedSound(std::string_view id)
{
    if (id == "achiev")
        id = ExtMath::rngesus(2) == 1 ? "achiev1" : "achiev2";
    // A hit may be null: an id without a row is remembered as such. A failed read is not
    // remembered, so the next call tries again.
    if (const auto known = builtInEffects.find(id); known != builtInEffects.end())
        return known->second;
    const SoundSet& set = *findSoundSet(builtIn);
    const SoundRow* row = set.find(id);
    try {
        SoundPtr sound = row ? runtime().assets.readSound(set.pathOf(*row)) : nullptr;
        // Music is too large to keep while it does not play.
        if (!id.ends_with("music"))
            builtInEffects.emplace(id, sound);
        return sound;
    } catch (const platform::LoadError& error) {
        platform::report(error.what());
        return nullptr;
    }
}

platform::ChannelPtr MainSoundManager::start(
    const SoundPtr& sound, std::string_view id, double volume, int offset, int times)
{
    return sound ? runtime().audio.play(sound, {std::string(id), volume, offset, times}) : nullptr;
}

void MainSoundManager::stop(const ChannelPtr& channel)
{
    if (channel)
        channel->stop();
}

platform::ChannelPtr MainSoundManager::track(ChannelPtr channel)
{
    if (channel)
        currentlyPlayingChannels.push_back(channel);
    return channel;
}

void MainSoundManager::playEffect(const SoundPtr& sound, std::string_view id, double volume, int offset)
{
    // The handler keeps the bare address, just for comparison; a ChannelPtr in it would let the
    // channel hold on to itself.
    if (const ChannelPtr channel = track(start(sound, id, volume, offset, 1)))
        channel->onComplete = [this, ended = channel.get()] { soundEnds(ended); };
}

void MainSoundManager::soundEnds(const platform::Channel* ended)
{
    std::erase_if(currentlyPlayingChannels, [ended](const ChannelPtr& listed) { return listed.get() == ended; });
}

void MainSoundManager::playSound(std::string_view id, double volume, int additionalDelay)
{
    if (!muted)
        playEffect(pullSound(id), id, volume == 0 ? VOLUME : volume, soundDelay + additionalDelay);
}

void MainSoundManager::playEmbedSound(std::string_view id)
{
    if (!muted)
        playEffect(pullEmbedSound(id), id, id == "sound off" || id == "sound on" ? QUITER_VOLUME : VOLUME, soundDelay);
}

void MainSoundManager::stopLast()
{
    if (currentlyPlayingChannels.empty())
        return;
    // The list is in starting order, so the last entry is the newest tracked channel, which may
    // also be a loop.
    stop(currentlyPlayingChannels.back());
    currentlyPlayingChannels.pop_back();
}

// Without poolNew one sound repeats from its beginning, and length and cutOut have no effect. With
// it, the sound plays once from cutOut, and the timer calls back here for a new draw. Repeats pass
// a cutOut of 0: with a length of 2000 and a cutOut of 54, the first starts at 54, the one two
// seconds later at 0.
void MainSoundManager::loopSound(std::string_view id, int length, int cutOut, bool poolNew)
{
    if (muted)
        return;
    loopSoundCh = track(start(pullSound(id), id, VOLUME, poolNew ? cutOut : 0, poolNew ? 1 : forever));
    loopId = id;
    if (poolNew)
        loopTimer = runtime().clock.after(length, [this, length] { playSoundBack(length); });
}

void MainSoundManager::stopLoopChannel()
{
    // muteUnmute has stopped the channels and cancelled the timer before it sets muted, so nothing
    // is left to do.
    if (muted)
        return;
    stop(loopSoundCh);
    loopTimer.cancel();
    std::erase(currentlyPlayingChannels, loopSoundCh);
}

void MainSoundManager::stopLooping()
{
    // Cleared even while muted, or the unmute would bring back a loop that the scene has ended.
    // stopFading calls stopLoopChannel directly and so leaves this wish standing.
    loopedSound = 0;
    stopLoopChannel();
}

void MainSoundManager::loopSound2(std::string_view id)
{
    if (!muted)
        loopSoundCh2 = track(start(pullSound(id), id, VOLUME, 0, forever));
}

void MainSoundManager::stopLooping2()
{
    loopedSound = 0;
    if (muted)
        return;
    stop(loopSoundCh2);
    std::erase(currentlyPlayingChannels, loopSoundCh2);
}

} // namespace mox
