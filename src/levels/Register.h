#pragma once

#include "data/Scenes.h"
#include "levels/ILevel.h"

namespace mox {

// One of these at the foot of a scene's file enters it in the game, with what it is besides its story.
template<typename Script> struct Registered {
    explicit Registered(SceneInfo info) noexcept { registerScene(std::move(info), make); }

    static std::shared_ptr<ILevel> make(const SceneInfo& info)
    {
        auto script = std::make_shared<Script>();
        script->declare(info);
        return script;
    }
};

} // namespace mox
