#include "data/Data.h"

#include "data/ClipTable.h"
#include "shell/Game.h"
#include "sound/MainSoundManager.h"

namespace mox {

void Data::beginRun()
{
    numberOfHints = 10;
    levelOpened = 1;
    pageOpened = 0;
    noTutorial = hasPromptedRating = noIntro44 = noIntro28 = false;

    const platform::Assets& assets = runtime().assets;
    builtInArt = assets.readBundle(artBundlePath(builtIn));
    const std::pair<Markup*, std::string> standAlone[]
        = {{&winMenuDesc, "winMenuDesc"}, {&specWinMenu, "specWinMenu"}, {&specWinMenuEnd, "specWinMenuEnd"},
            {&failImageDesc, "failImageDesc"}, {&tutWinMenu, "tutWinMenu"}, {&tutWinMenuXphone, "tutWinMenuXphone"},
            {&mainmenuMox, "mainmenuMox"}, {&mainWeird, "mainWeird"}, {&mainYarn, "mainYarn"}, {&tutYarn, "tutYarn"},
            {&tutCrowbar, "tutCrowbar"}, {&achievMox, "achievMox"}, {&creditsAnimations, "creditsAnimations"}};
    for (const auto& [description, name] : standAlone)
        *description = assets.readMarkup("assets/descriptions/menu/" + name + ".xml");
    for (int content = 1; content <= slotCount; ++content) {
        const std::string path = "assets/descriptions/level" + std::to_string(content) + ".xml";
        levels[content] = assets.exists(path) ? assets.readMarkup(path) : Markup();
    }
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
    return levels.at(content);
}

void Data::loadLevelContent(int levelNumb)
{
    if (levelNumb < 1 || levelNumb > slotCount)
        return;
    currLoader = runtime().assets.loadBundle(
        artBundlePath(levelNumb), doneLoading, [](const std::string& reason) { game().abandonLoading(reason); });
}

void Data::doneLoading(platform::BundlePtr bundle)
{
    currLoader.cancel();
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
