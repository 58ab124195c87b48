#pragma once

#include "platform/Assets.h"
#include "platform/Host.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Store.h"

namespace platform {

// Everything an application can reach. One exists at a time; it outlives the application and dies before its host.
class Runtime {
public:
    Runtime(Host&, const Host::Settings&);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    // One that never saves when the host has no folder for it.
    Store openStore(const std::string& name) const
    {
        return {saveFolder.empty() ? saveFolder : saveFolder / name, host.disk()};
    }

    // Keeps an object alive until the current event is over, since it may be the one that is handling it.
    void releaseLater(std::shared_ptr<void> object);

    // The host calls this thirty times a second.
    void runFrame(Milliseconds now);
    // Replaces the list's contents with the picture as it stands.
    void draw(DrawList&, const Matrix& screenToTarget = {}) const;

    Host& host;
    Clock clock;
    Random random;
    Audio audio;
    Assets assets;
    const std::shared_ptr<Stage> stage;
    Signal<> everyFrame;

private:
    void releaseLeftovers();

    std::filesystem::path saveFolder;
    std::vector<std::shared_ptr<void>> leftovers;
};

Runtime& runtime();

} // namespace platform
