#include "shell/Game.h"

namespace mox {

namespace {

constexpr double musicVolume = 0.45;
constexpr double streetVolume = 0.8;
constexpr int fadeLength = 800;

struct Background {
    static constexpr unsigned any = ~0U;

    int content;
    unsigned loopedSound;
    std::string_view id;
    int variantLength = 0; // Not 0: a new member of the group starts this often.
};

constexpr Background backgrounds[] = {
    {2, 1, "shower"},
    {3, Background::any, "street"},
    {4, Background::any, "back"},
    {5, 1, "loop1"},
    {5, 2, "loop2"},
    {6, Background::any, "loop1"},
    {9, 1, "gas loop"},
    {9, 2, "loop2"},
    {10, 1, "cleaner loop"},
    {11, 1, "loop1"},
    {11, 2, "loop2"},
    {11, 3, "loop3"},
    {11, 4, "loop4"},
    {14, 1, "nuvar", 7964},
    {14, 2, "earth power", 4500},
    {14, 3, "upchk"},
    {14, 4, "ring"},
    {14, 5, "loop win"},
    {15, 1, "clock loop"},
    {16, 1, "loop gram"},
    {16, 2, "loop hov"},
    {17, 1, "loop cleaner"},
    {17, 2, "loop noise"},
    {19, 1, "loop 19"},
    {26, 1, "back"},
    {31, Background::any, "loop"},
    {33, Background::any, "loop"},
    {34, 1, "loop"},
    {35, 1, "loop"},
    {38, 1, "loop"},
    {40, 1, "loop"},
    {41, Background::any, "ambient"},
    {44, Background::any, "loop1"},
    {45, Background::any, "loop1"},
    {46, Background::any, "loop1"},
    {47, Background::any, "loop1"},
    {48, Background::any, "loop1"},
};

bool hasMusic(int content)
{
    return !isSpecialContent(content) && content != 11 && content != 14;
}

} // namespace

void MainSoundManager::startSounds()
{
    const bool restarting = isRestarting;
    isRestarting = false;
    if (menuSounds)
        return playMenuMusic1();
    if (noMoreMusic)
        return restarting ? void() : fadeSoundsAway();

    // Slot 22 changes its track for its win sequence, when the bar is gone; slot 2 has a radio with two stations.
    const int slot = restarting ? 0 : game().currLevelNumber;
    if (slot == 22 && !game().menu->hintUtil)
        return playMusic2();
    if (slot == 2)
        return musicPlayin == 1 ? playMusic1() : playMusic2();
    playMusic1();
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
    if (!hasMusic(game().tempNumber))
        return stopMusic();
    stopAll();
    playTrack(pullSound("music"), "music");
    noMoreMusic = false;
}

void MainSoundManager::playMusic2()
{
    if (muted || !hasMusic(game().tempNumber))
        return;
    stopFading();
    playTrack(pullSound("music2"), "music2");
    noMoreMusic = false;
}

void MainSoundManager::playMenuMusic1(std::string_view menu)
{
    menuSounds = true;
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
    if (game().tempNumber == 1) {
        backSoundch = start(pullSound("rain"), "rain", streetVolume, 0, forever);
        backSoundch2 = start(pullSound("people_walk"), "people_walk", streetVolume, 0, forever);
    }
    for (const Background& row : backgrounds) {
        if (row.content == game().tempNumber && (row.loopedSound == Background::any || row.loopedSound == loopedSound))
            loopSound(row.id, row.variantLength, 50, row.variantLength > 0);
    }
}

void MainSoundManager::fadeSoundsAway(bool musicToo)
{
    if (muted)
        return;
    std::ranges::for_each(fadingArray, stop);
    fadingArray = {musicToo ? musicSoundch : nullptr, backSoundch, backSoundch2, loopSoundCh};
    std::erase(fadingArray, nullptr);
    fadingArray.insert(fadingArray.end(), currentlyPlayingChannels.begin(), currentlyPlayingChannels.end());
    fadingVolume = VOLUME;
    updateFadeVolume();
    fadeTween = runtime().clock.tween({this, {{&fadingVolume, 0}}, fadeLength, Ease::QuadIn, [this] { stopFading(); }});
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
        startSounds();
        playEmbedSound("sound on");
    } else {
        stopAll();
        playEmbedSound("sound off");
        muted = true;
    }
}

} // namespace mox
