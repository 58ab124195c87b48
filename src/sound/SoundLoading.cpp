/*
 * Loads the sounds of one content side by side and lets the scene's start go on when the last has
 * arrived. Files and the loop bundle report to the same counter. A failure leads to abandonLoading
 * instead.
 */
#include "shell/Game.h"
#include "sound/MainSoundManager.h"

namespace mox {

namespace {

void giveUp(const std::string& reason)
{
    game().abandonLoading(reason);
}

} // namespace

void MainSoundManager::loadSounds(int levelNumber)
{
    unloadSounds();
    loopedSound = 0;
    const SoundSet* set = levelNumber == builtIn ? nullptr : findSoundSet(levelNumber);
    if (!set)
        return;
    for (const SoundRow& row : set->files)
        loadAndSaveSound(set->pathOf(row), row.id);
    if (set->loops.exists())
        loadAndSaveSoundFromBundle(set->loops);
}

void MainSoundManager::unloadSounds()
{
    // Goes before the array, since a load's handler writes to its place there by number.
    loads.clear();
    soundsLoaded = 0;
    soundsArray.clear();
    soundsMap.clear();
}

void MainSoundManager::addToSet(std::string_view id, SoundPtr sound)
{
    soundsArray.push_back(std::move(sound));
    // The size after the push is the position counted from 1. If an id comes twice, the first
    // keeps the name.
    soundsMap.emplace(id, soundsArray.size());
}

void MainSoundManager::loadAndSaveSound(const std::string& urlLink, std::string_view id)
{
    // The place is taken now, so that the set's order does not depend on which file comes first.
    const auto loadComplete = [this, place = soundsArray.size()](SoundPtr sound) {
        soundsArray[place] = std::move(sound);
        checkIfLoadCompleted();
    };
    addToSet(id, nullptr);
    loads.push_back(runtime().assets.loadSound(urlLink, loadComplete, giveUp));
}

void MainSoundManager::loadAndSaveSoundFromBundle(const LoopBundleRow& row)
{
    // The row is held by reference, which works because the tables of sets are static.
    const auto done = [this, &row](const platform::LoopBundle& bundle) { doneLoadingFromBundle(row, bundle); };
    loads.push_back(runtime().assets.loadLoopBundle(row.path(), done, giveUp));
}

void MainSoundManager::doneLoadingFromBundle(const LoopBundleRow& row, const platform::LoopBundle& bundle)
{
    // Bundle sounds are added on arrival, behind the places that loadSounds has already taken for
    // the files.
    for (const auto& [definition, id] : row.taken) {
        const auto found = bundle.find(definition);
        // Returns before the count goes up, so an incomplete bundle never passes for a finished
        // load.
        if (found == bundle.end())
            return giveUp("cannot load " + row.path() + ": it lacks " + std::string(definition));
        addToSet(id, found->second);
    }
    checkIfLoadCompleted();
}

void MainSoundManager::checkIfLoadCompleted()
{
    // Holds only if handlers run after loadSounds has listed every load. Content 2 has 15 files
    // and a bundle, so the 16th report finishes it.
    if (++soundsLoaded == loads.size())
        allSoundsLoaded();
}

void MainSoundManager::allSoundsLoaded()
{
    std::ranges::for_each(currentlyPlayingChannels, stop);
    game().proceedStarting2();
}

} // namespace mox
