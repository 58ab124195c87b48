/*
 * Chooses music and backgrounds for the place the player is in, fades them out and mutes them.
 * startSounds makes the choice, from the menu mode and from what the scene says of itself. New
 * tracks go through playTrack, which stops the one before, so one music channel is held at a time.
 * Music and ambience are not in the tracked list; fades and stopAll name them one by one.
 */
#include "data/Scenes.h"
#include "menu/Menu.h"
#include "shell/Game.h"
#include "sound/MainSoundManager.h"

namespace mox {

namespace {

constexpr double musicVolume = 0.45;
constexpr double streetVolume = 0.8;
constexpr int fadeLength = 800;

// What the running scene says of its sounds.
const SceneInfo& scene()
{
    static const SceneInfo none;
    const SceneInfo* info = sceneInfo(game().tempNumber);
    return info ? *info : none;
}

bool hasMusic()
{
    // Asks for the info itself first, because the default SceneInfo stands for a scene that is not
    // there.
    return sceneInfo(game().tempNumber) && scene().music;
}

} // namespace

void MainSoundManager::startSounds()
{
    const bool restarting = isRestarting;
    // The flag counts for one call, so it is read and cleared before any return.
    isRestarting = false;
    if (menuSounds())
        return playMenuMusic1();
    if (noMoreMusic)
        return restarting ? void() : fadeSoundsAway();

    const Resume resume = restarting ? Resume::MusicAndLoop : scene().resume;
    // While hintUtil is still there, this case falls through to the first track and the
    // background.
    if (resume == Resume::SecondTrackOnceBarIsDown && !game().menu->hintUtil)
        return playMusic2();
    if (resume == Resume::ChosenTrack)
        return musicPlayin == 1 ? playMusic1() : playMusic2();
    playMusic1();
    // Must follow playMusic1, whose stopAll would silence a background started earlier.
    playBackground();
}

void MainSoundManager::playTrack(const SoundPtr& sound, std::string_view id)
{
    stopMusic();
    musicSoundch = start(sound, id, musicVolume, 0, forever);
}

void MainSoundManager::playMusic1()
{
    if (muted)
        return;
    if (!hasMusic())
        return stopMusic();
    stopAll();
    playTrack(pullSound("music"), "music");
    noMoreMusic = false;
}

void MainSoundManager::playMusic2()
{
    if (muted || !hasMusic())
        return;
    // Effects go on here, unlike in playMusic1; what was fading and the loop channel stop.
    stopFading();
    playTrack(pullSound("music2"), "music2");
    noMoreMusic = false;
}

bool MainSoundManager::menuSounds()
{
    return game().onMenuScreen();
}

void MainSoundManager::playMenuMusic1(std::string_view menu)
{
    playMenuTrack(menu == "achiev" ? "achiev music" : "menu music");
}

void MainSoundManager::playMenuTrack(std::string_view id)
{
    if (muted)
        return;
    stopAll();
    playTrack(pullEmbedSound(id), id);
}

void MainSoundManager::stopMusic()
{
    stop(musicSoundch);
    musicSoundch.reset();
}

void MainSoundManager::playBackground()
{
    if (muted)
        return;
    // There are two channels for ambience, so a scene may name two at most: a third would replace
    // the second's pointer and leave that sound out of reach.
    const std::vector<std::string_view>& ambience = scene().ambience;
    for (std::size_t channel = 0; channel < ambience.size(); ++channel) {
        const std::string_view id = ambience[channel];
        (channel == 0 ? backSoundch : backSoundch2) = start(pullSound(id), id, streetVolume, 0, forever);
    }
    for (const BackgroundLoop& row : scene().loops) {
        // With loopedSound at 2, rows marked 2 or any start. A variantLength of 3000 draws a new
        // variant every three seconds; 0 repeats one sound.
        if (row.loopedSound == BackgroundLoop::any || row.loopedSound == loopedSound)
            loopSound(row.id, row.variantLength, 50, row.variantLength > 0);
    }
}

void MainSoundManager::fadeSoundsAway(bool musicToo)
{
    if (muted)
        return;
    // The list is about to be replaced, and channels of an earlier fade would otherwise play on.
    std::ranges::for_each(fadingArray, stop);
    fadingArray = {musicToo ? musicSoundch : nullptr, backSoundch, backSoundch2, loopSoundCh};
    // updateFadeVolume uses each entry without a check, so nulls must go.
    std::erase(fadingArray, nullptr);
    fadingArray.insert(fadingArray.end(), currentlyPlayingChannels.begin(), currentlyPlayingChannels.end());
    // One volume serves all channels, so each starts the fade at 0.5, whatever it played at.
    fadingVolume = VOLUME;
    updateFadeVolume();
    fadeTween = runtime().clock.tween({{}, {{&fadingVolume, 0}}, fadeLength, Ease::QuadIn, [this] { stopFading(); }});
    fadeUpdate = runtime().everyFrame.listen([this] { updateFadeVolume(); });
}

void MainSoundManager::updateFadeVolume()
{
    for (const ChannelPtr& channel : fadingArray)
        channel->setVolume(fadingVolume);
}

void MainSoundManager::stopFading()
{
    fadeUpdate.cancel();
    // Also cancels the timer, which would otherwise start a new variant after the fade.
    stopLoopChannel();
    std::ranges::for_each(fadingArray, stop);
}

void MainSoundManager::stopAll(bool butNotMusic)
{
    if (!butNotMusic)
        stopMusic();
    for (const ChannelPtr& channel : {backSoundch, backSoundch2, loopSoundCh, loopSoundCh2})
        stop(channel);
    backSoundch.reset();
    backSoundch2.reset();
    loopTimer.cancel();
    for (auto* list : {&currentlyPlayingChannels, &fadingArray}) {
        std::ranges::for_each(*list, stop);
        list->clear();
    }
    fadeUpdate.cancel();
    fadeTween.cancel();
}

void MainSoundManager::muteUnmute()
{
    if (muted) {
        muted = false;
        // Comes after muted is cleared, since the starters do nothing while it is set, and before
        // the "sound on" effect, which a stopAll in here would cut off.
        startSounds();
        playEmbedSound("sound on");
    } else {
        stopAll();
        // Stands between the two other steps: stopAll would cut it off, and once muted is set it
        // would not start.
        playEmbedSound("sound off");
        muted = true;
    }
}

} // namespace mox
