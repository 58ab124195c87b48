#pragma once

#include "levels/ILevel.h"

namespace mox {

using SceneMaker = std::shared_ptr<ILevel> (*)();

inline std::map<int, SceneMaker>& sceneRegister()
{
    static std::map<int, SceneMaker> makers;
    return makers;
}

// Nothing for a content number that has no scene yet.
inline std::shared_ptr<ILevel> makeScene(int content)
{
    const auto found = sceneRegister().find(content);
    return found == sceneRegister().end() ? nullptr : found->second();
}

// One of these at the foot of a scene's file enters it in the game under its content number.
template<typename Script> struct Registered {
    explicit Registered(int content) noexcept
    {
        sceneRegister()[content] = []() -> std::shared_ptr<ILevel> { return std::make_shared<Script>(); };
    }
};

} // namespace mox
