#pragma once

#include "platform/Audio.h"
#include "platform/Bundle.h"
#include "platform/Markup.h"

#include <future>

namespace platform {

using BundlePtr = std::shared_ptr<Bundle>;
using LoopBundle = std::map<std::string, SoundPtr, std::less<>>;

// The baked files beside the program, by paths that begin with "assets/". Every error names its file.
class Assets {
public:
    template<typename T> using Done = std::function<void(T)>;
    using Failed = std::function<void(const std::string& message)>;

    // With std::launch::async files are decoded on other threads; with deferred, on the next frame, every time.
    Assets(std::filesystem::path folderOfAssets, AudioDevice&, std::launch);

    std::filesystem::path locate(const std::string& path) const { return root / path; }
    bool exists(const std::string& path) const;

    // These read at once and throw LoadError. The markup is sealed.
    Markup readMarkup(const std::string& path) const;
    BundlePtr readBundle(const std::string& path) const;
    SoundPtr readSound(const std::string& path, std::launch decoding = std::launch::deferred) const;
    LoopBundle readLoopBundle(const std::string& path, std::launch decoding = std::launch::deferred) const;

    // These answer later, never inside the call, unless the handle has been dropped by then.
    Subscription loadBundle(const std::string& path, Done<BundlePtr>, Failed);
    Subscription loadSound(const std::string& path, Done<SoundPtr>, Failed);
    Subscription loadLoopBundle(const std::string& path, Done<LoopBundle>, Failed);

    bool busy() const { return !loads.empty(); }
    void reportCompletions();

    Signal<> answered; // After each load has been dealt with.

private:
    struct Load {
        std::shared_future<void> work;
        std::weak_ptr<Action> answer;
    };

    SoundPtr decodeMp3(const std::string& source, ByteView file, std::launch decoding) const;
    template<typename Parse> auto read(const std::string& path, Parse) const;
    template<typename T> Subscription load(std::function<T()> work, Done<T>, Failed);

    std::filesystem::path root;
    AudioDevice& audioDevice;
    std::launch policy;
    std::vector<Load> loads;
};

} // namespace platform
