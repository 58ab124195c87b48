#include "sound/BakedSounds.h"

#include "common/Files.h"
#include "sound/SoundSets.h"

#include <algorithm>
#include <set>

namespace studio {

namespace {

Path recipeFile(const Path& project, const std::string& folder)
{
    return project / "assets/sounds" / folder / "sounds.recipe";
}

Lines readRecipes(const Path& project, const std::string& folder)
{
    OutlineReader reader;
    for (const Path& file : filesIn(project / "assets/sounds/kit", ".recipe"))
        reader.read(file);
    Lines recipes = reader.read(recipeFile(project, folder));
    std::set<std::string> ids;
    for (const Line& recipe : recipes) {
        if (!listed("effect music loop", recipe.word(0)))
            recipe.refuse("expected effect, music or loop, not " + inQuotes(recipe.word(0)));
        if (!ids.insert(recipe.word(1)).second)
            recipe.refuse(inQuotes(recipe.word(1)) + " is there twice");
    }
    return recipes;
}

// A sound that the game loads, and the recipe that has to make it.
struct Demand {
    int content;
    std::string folder;
    std::string recipeId;
    std::string path;
    bool inLoopBundle;
};

std::vector<Demand> allDemands()
{
    std::vector<Demand> demands;
    for (int content = mox::builtIn; content <= mox::slotCount; ++content) {
        const mox::SoundSet& set = *mox::findSoundSet(content);
        for (const mox::SoundRow& row : set.files) {
            demands.push_back({content, mox::soundFolderName(row.lender.value_or(content)),
                std::string(row.lender ? row.idAtLender : row.id), set.pathOf(row), false});
        }
        for (const auto& taken : set.loops.taken)
            demands.push_back({content, mox::soundFolderName(set.loops.folder), std::string(taken.definition),
                set.loops.path(), true});
    }
    return demands;
}

platform::StoredLoop stored(const MasteredSound& sound)
{
    if (sound.kind == "music")
        return {true, encodeMp3(sound.track)};
    return {false, platform::Bytes(platform::bytesOf(sound.track.interleaved()))};
}

} // namespace

BakedSounds::BakedSounds(Path projectFolder, std::string folderName)
    : project(std::move(projectFolder))
    , folder(std::move(folderName))
{
    const Lines recipes = readRecipes(project, folder);
    sounds.resize(recipes.size());
    inParallel(recipes.size(), [&](std::size_t i) { sounds[i] = master(recipes[i]); });
}

const MasteredSound* BakedSounds::find(std::string_view id) const
{
    const auto found = std::ranges::find(sounds, id, &MasteredSound::id);
    return found == sounds.end() ? nullptr : &*found;
}

void BakedSounds::checkComplete() const
{
    const auto demands = allDemands();
    for (const Demand& demand : demands) {
        const Path description = project / "descriptions" / ("level" + std::to_string(demand.content) + ".xml");
        const bool played = demand.content == mox::builtIn || std::filesystem::exists(description);
        const bool lacking = demand.folder == folder ? !find(demand.recipeId)
                                                     : mox::soundFolderName(demand.content) == folder
                && !std::filesystem::exists(recipeFile(project, demand.folder));
        if (played && lacking)
            throw SourceError(
                {recipeFile(project, demand.folder)}, "there is no recipe for " + inQuotes(demand.recipeId));
    }
    for (const MasteredSound& sound : sounds) {
        if (std::ranges::none_of(
                demands, [&](const Demand& d) { return d.folder == folder && d.recipeId == sound.id; }))
            throw SourceError(sound.where, "the game never loads " + inQuotes(sound.id) + " from this folder");
    }
}

std::string BakedSounds::write(const Path& folderOfAssets) const
{
    std::map<std::string, const MasteredSound*> files;
    std::map<std::string, platform::StoredLoops> loopBundles;
    for (const Demand& demand : allDemands()) {
        const MasteredSound* sound = demand.folder == folder ? find(demand.recipeId) : nullptr;
        if (sound && demand.inLoopBundle)
            loopBundles[demand.path][sound->id] = stored(*sound);
        else if (sound)
            files[demand.path] = sound;
    }
    inParallel(files.size(), [&](std::size_t i) {
        const auto& [path, sound] = *std::next(files.begin(), std::ptrdiff_t(i));
        writeFile(folderOfAssets / path, encodeMp3(sound->track));
    });
    for (const auto& [path, loops] : loopBundles)
        writeFile(folderOfAssets / path, platform::serializeLoopBundle(loops));

    std::string fingerprints;
    for (const MasteredSound& sound : sounds) {
        // At full height and in coarse steps, so that the same sound at another level is still the same.
        Track shape = sound.track;
        shape.amplify(1.0 / 256 / shape.peak());
        fingerprints += std::to_string(platform::checksum(platform::bytesOf(shape.interleaved()))) + "\t"
            + sound.where.file.string() + "\t" + std::to_string(sound.where.line) + "\n";
    }
    return fingerprints;
}

void refuseTwins(const std::string& fingerprints)
{
    std::map<std::string, Where> seen;
    for (const std::string& line : split(fingerprints, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() != 3)
            continue;
        const Where where {fields[1], std::stoi(fields[2])};
        if (const auto [first, isNew] = seen.emplace(fields[0], where); !isNew)
            throw SourceError(where, "this is the same audio as " + first->second.text());
    }
}

} // namespace studio
