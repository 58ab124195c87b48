#pragma once

#include "shell/Platform.h"
#include "sound/SoundSets.h"

namespace mox {

// All sound. While it is muted nothing starts; no operation tells its caller anything.
class MainSoundManager {
public:
    static constexpr double VOLUME = 0.5;
    static constexpr double QUITER_VOLUME = 0.35;
    static constexpr int soundDelay = 40; // Effects start this far into their sound.

    // The set of one content at a time (SoundLoading.cpp). Loading ends in Game::proceedStarting2 or abandonLoading.
    void loadSounds(int levelNumber);
    void unloadSounds();

    // Effects and loops (SoundEffects.cpp). A volume of 0 means the usual one.
    void playSound(std::string_view id, double volume = 0, int additionalDelay = 0);
    void playEmbedSound(std::string_view id = "button");
    void stopLast();
    // Repeats one sound; or, with poolNew, draws a new member of a group every length milliseconds.
    void loopSound(std::string_view id, int length = 0, int cutOut = 54, bool poolNew = false);
    void stopLooping();
    void loopSound2(std::string_view id);
    void stopLooping2();

    // Music, backgrounds and silence (SoundMusic.cpp).
    void startSounds();
    void playMusic1();
    void playMusic2();
    void playMenuMusic1(std::string_view menu = "main");
    // The menu's music without the menu mode.
    void playMenuTrack(std::string_view id);
    void stopMusic();
    void playBackground();
    void fadeSoundsAway(bool musicToo = true);
    void stopAll(bool butNotMusic = false);
    void muteUnmute();

    bool muted = false;
    static bool menuSounds(); // Menu mode: while a menu screen is up.
    bool noMoreMusic = false; // Set at a scene's end, so that a focus return or an unmute brings no music back.
    bool isRestarting = false;
    int musicPlayin = 1; // Which of its two tracks the bathroom's radio plays, or the hall by day or by night.
    unsigned loopedSound = 0; // Which background loop the scene wants.

private:
    using ChannelPtr = platform::ChannelPtr;
    using SoundPtr = platform::SoundPtr;

    static constexpr int forever = 999;

    void loadAndSaveSound(const std::string& urlLink, std::string_view id);
    void loadAndSaveSoundFromBundle(const LoopBundleRow&);
    void doneLoadingFromBundle(const LoopBundleRow&, const platform::LoopBundle&);
    void addToSet(std::string_view id, SoundPtr);
    void checkIfLoadCompleted();
    void allSoundsLoaded();

    SoundPtr pullSound(std::string_view id);
    SoundPtr pullEmbedSound(std::string_view id);
    SoundPtr findInSet(std::string_view id) const;
    static ChannelPtr start(const SoundPtr&, std::string_view id, double volume, int offset, int times);
    static void stop(const ChannelPtr&);
    ChannelPtr track(ChannelPtr);
    void playEffect(const SoundPtr&, std::string_view id, double volume, int offset);
    void soundEnds(const platform::Channel*);
    void playSoundBack(int length) { loopSound(std::string(loopId), length, 0, true); }
    void stopLoopChannel();
    void playTrack(const SoundPtr&, std::string_view id);
    void updateFadeVolume();
    void stopFading();

    std::vector<SoundPtr> soundsArray;
    std::map<std::string, std::size_t, std::less<>> soundsMap; // Positions count from 1.
    std::vector<Subscription> loads;
    std::size_t soundsLoaded = 0;
    std::map<std::string, SoundPtr, std::less<>> builtInEffects;

    ChannelPtr musicSoundch, backSoundch, backSoundch2, loopSoundCh, loopSoundCh2;
    std::vector<ChannelPtr> currentlyPlayingChannels;
    Subscription loopTimer;
    std::string loopId;
    int prevUsed = 0; // The last draw, shared by all variant groups.

    std::vector<ChannelPtr> fadingArray;
    double fadingVolume = 0;
    Subscription fadeTween, fadeUpdate;
};

} // namespace mox
