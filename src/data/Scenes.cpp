/*
 * Keeps one entry for each content number, pairing what a scene is with the function that makes
 * it, and answers lookups from that table.
 */
#include "data/Scenes.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace mox {

namespace {

struct Entry {
    SceneInfo info;
    SceneMaker make;
};

std::map<int, Entry>& entries()
{
    // Built on the first call, so even a registration during static initialisation finds it ready.
    // A std::map leaves its entries in place as it grows, so pointers from sceneInfo stay valid.
    static std::map<int, Entry> all;
    return all;
}

} // namespace

std::string_view SceneInfo::clipOfDrawer(std::string_view drawer) const
{
    const auto found = std::ranges::find(drawerClips, drawer, &std::pair<std::string_view, std::string_view>::first);
    return found == drawerClips.end() ? drawer : found->second;
}

bool SceneInfo::intends(std::string_view fault) const
{
    return std::ranges::find(intendedFaults, fault) != intendedFaults.end();
}

void registerScene(SceneInfo info, SceneMaker make)
{
    // Copied out first: info is moved from even when the number is taken, and the report still
    // needs it.
    const int content = info.content;
    if (!entries().try_emplace(content, Entry {std::move(info), make}).second) {
        platform::report("two scenes are registered for content " + std::to_string(content));
        std::abort();
    }
}

const SceneInfo* sceneInfo(int content)
{
    const auto found = entries().find(content);
    return found == entries().end() ? nullptr : &found->second.info;
}

std::shared_ptr<ILevel> makeScene(int content)
{
    const auto found = entries().find(content);
    return found == entries().end() ? nullptr : found->second.make(found->second.info);
}

SceneMaker replaceScene(int content, SceneMaker make)
{
    return std::exchange(entries().at(content).make, make);
}

} // namespace mox
