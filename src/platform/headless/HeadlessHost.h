#pragma once

#include "platform/Runtime.h"

namespace platform {

// No window, no speakers and no waiting: time passes only when the caller asks for a frame.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(const Settings&);
    HeadlessHost(const HeadlessHost&) = delete;
    ~HeadlessHost() override;

    Runtime& runtime() { return platform; }
    Stage& stage() const { return *platform.stage; }

    void runFrames(int count = 1);
    // Key down, with the default handling: an unclaimed back key closes the application.
    void pressKey(int code);
    Image screenshot() const;

    AudioDevice& audioDevice() override { return silence; }
    Disk& disk() override { return storage; }
    double pixelDensity() const override { return 1; }
    void openLink(const std::string& url) override { openedLinks.push_back(url); }
    void setOrientation(Orientation wanted) override { orientation = wanted; }
    void lockLandscape() override { }

    // What the application has done.
    std::vector<Playback> startedSounds;
    std::vector<std::string> openedLinks;
    std::vector<std::string> faults; // What the game survived but a script or its data got wrong.
    Orientation orientation = Orientation::Unknown;
    bool closed = false;

private:
    // A throwaway save need not survive a power cut, and waiting for the disk would dwarf the run.
    struct UnsyncedDisk : Disk {
        void sync(const Path&) override { }
    };

    AudioDevice silence;
    UnsyncedDisk storage;
    Runtime platform;
    Subscription recording;
    std::int64_t frame = 0;
};

} // namespace platform
