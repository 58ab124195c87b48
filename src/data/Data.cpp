/*
 * Holds the state of a run in static members: beginRun sets defaults and reads the built-in art
 * and the descriptions, and endRun lets go of the art and the save slot. A scene's art comes
 * later: loadLevelContent requests the bundle, doneLoading checks it against the clip table and
 * the scene's description, and a bundle without a fault becomes sceneArt before the game goes on.
 * pullImage then makes clips from the built-in or the scene bundle, as the clip table directs.
 */
#include "data/Data.h"

#include "data/ClipTable.h"
#include "data/DescriptionCheck.h"
#include "shell/Game.h"
#include "sound/MainSoundManager.h"

namespace mox {

namespace {

std::string cannotLoad(const std::string& path, const std::string& fault)
{
    return "cannot load " + runtime().assets.locate(path).string() + ": " + fault;
}

} // namespace

void Data::beginRun()
{
    // loadData writes these values into a new save slot, so they are what a first run starts with
    // and have to be set before it is called.
    numberOfHints = 10;
    levelOpened = 1;
    pageOpened = 0;
    noTutorial = hasPromptedRating = noIntro44 = noIntro28 = false;

    // Read first, because the stand-alone descriptions are checked against clips made from it.
    builtInArt = readBuiltInArt();
    readStandAloneDescriptions();
    levels.clear();
    damagedLevels.clear();
    // A damaged description costs only its own scene, and is told when that scene is chosen.
    for (int content = 1; content <= slotCount; ++content) {
        const std::string path = descriptionPath(content);
        try {
            // The right side is evaluated first, so when reading throws, no entry is made here and
            // level() answers with its empty markup. Each number thus ends up in exactly one of
            // the two maps.
            levels[content] = runtime().assets.readMarkup(path);
        } catch (const platform::LoadError& error) {
            damagedLevels[content]
                = runtime().assets.exists(path) ? error.what() : cannotLoad(path, "there is no such file");
        }
    }
}

platform::BundlePtr Data::readBuiltInArt()
{
    const std::string path = artBundlePath(builtIn);
    auto bundle = runtime().assets.readBundle(path);
    if (auto fault = faultOfBundle(*bundle, builtIn))
        throw platform::LoadError(cannotLoad(path, *fault));
    return bundle;
}

void Data::readStandAloneDescriptions()
{
    const std::pair<Markup*, std::string> standAlone[]
        = {{&winMenuDesc, "winMenuDesc"}, {&specWinMenu, "specWinMenu"}, {&specWinMenuEnd, "specWinMenuEnd"},
            {&failImageDesc, "failImageDesc"}, {&tutWinMenu, "tutWinMenu"}, {&tutWinMenuXphone, "tutWinMenuXphone"},
            {&mainmenuMox, "mainmenuMox"}, {&mainWeird, "mainWeird"}, {&mainYarn, "mainYarn"}, {&tutYarn, "tutYarn"},
            {&tutCrowbar, "tutCrowbar"}, {&achievMox, "achievMox"}, {&creditsAnimations, "creditsAnimations"}};
    // The clips are held until all are checked: a shelf of the bundle is unpacked for its first clip, and again
    // whenever all of its clips have gone.
    std::vector<ClipPtr> checked;
    const auto findClip = [&](std::string_view object) { return checked.emplace_back(pullImage(object)); };
    for (const auto& [description, name] : standAlone) {
        const std::string path = "assets/descriptions/menu/" + name + ".desc";
        *description = runtime().assets.readMarkup(path);
        if (auto fault = faultOfObject(*description, findClip))
            throw platform::LoadError(cannotLoad(path, *fault));
    }
}

std::optional<std::string> Data::faultOfBundle(const platform::Bundle& bundle, int content)
{
    if (bundle.label() != contentName(content))
        return "it holds the art of " + bundle.label() + ", not of " + contentName(content);
    for (const ClipRow& row : clipTable()) {
        if (row.content == content && !bundle.has(row.clipName()))
            return "it lacks the clip " + std::string(row.clipName());
    }
    return {};
}

std::optional<std::string> Data::faultOfSceneContent(int content, const platform::Bundle& bundle)
{
    if (auto fault = faultOfBundle(bundle, content))
        return cannotLoad(artBundlePath(content), *fault);
    // Has to come before levels.at below, which would throw for a content without an entry. The
    // stored text is already complete, so it is returned as it is.
    if (const auto damaged = damagedLevels.find(content); damaged != damagedLevels.end())
        return damaged->second;
    // pullImage cannot serve here, since sceneArt does not hold this bundle until it has passed. A
    // name whose row belongs to another scene gives no clip, and so its frame ranges go unchecked.
    const auto findClip = [&](std::string_view object) -> ClipPtr {
        const ClipRow* row = findClipRow(object);
        if (!row || (row->content != content && row->content != builtIn))
            return nullptr;
        return row->content == builtIn ? builtInArt->create(row->clipName()) : bundle.create(row->clipName());
    };
    if (auto fault = faultOfScene(levels.at(content), findClip))
        return cannotLoad(descriptionPath(content), *fault);
    return {};
}

void Data::endRun()
{
    currLoader.cancel();
    builtInArt.reset();
    sceneArt.reset();
    saveDataObject.reset();
}

const Markup& Data::level(int content)
{
    static const Markup none;
    const auto found = levels.find(content);
    return found == levels.end() ? none : found->second;
}

void Data::loadLevelContent(int levelNumb)
{
    // A number outside 1 to 48 starts nothing, so neither of the callbacks below follows.
    if (levelNumb < 1 || levelNumb > slotCount)
        return;
    currLoader = runtime().assets.loadBundle(
        artBundlePath(levelNumb),
        [levelNumb](platform::BundlePtr bundle) { doneLoading(levelNumb, std::move(bundle)); },
        [](const std::string& reason) { game().abandonLoading(reason); });
}

void Data::doneLoading(int content, platform::BundlePtr bundle)
{
    currLoader.cancel();
    if (const auto fault = faultOfSceneContent(content, *bundle))
        return game().abandonLoading(*fault);
    // Handed over before proceedStarting, so that pullImage finds the scene's clips from then on.
    sceneArt = std::move(bundle);
    game().proceedStarting();
}

void Data::unload()
{
    currLoader.cancel();
    sceneArt.reset();
    sounds().unloadSounds();
}

ClipPtr Data::pullImage(std::string_view name)
{
    const ClipRow* row = findClipRow(name);
    if (!row)
        return nullptr;
    if (row->content == builtIn)
        return builtInClip(name == "achiev_mox" && game().needsFrames ? "xphone_mox_achiev" : row->clipName());
    // Without a loaded scene bundle a scene's clip is simply absent, which requireImage turns into
    // an exception.
    return sceneArt ? sceneArt->create(row->clipName()) : nullptr;
}

ClipPtr Data::requireImage(std::string_view name, Point at)
{
    ClipPtr clip = pullImage(name);
    if (!clip)
        throw std::out_of_range("Clip not found: " + std::string(name));
    clip->moveTo(at);
    return clip;
}

ClipPtr Data::builtInClip(std::string_view clipName, Point at)
{
    ClipPtr clip = builtInArt->create(clipName);
    clip->moveTo(at);
    return clip;
}

} // namespace mox
