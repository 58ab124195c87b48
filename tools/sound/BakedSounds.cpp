/*
 * Turns the recipes of one sound folder into the files that the game loads, and compares the
 * results across folders. The constructor does the costly work: it masters each recipe, stores it
 * in its final form, decodes that again and measures what comes out. The checks and the writing
 * then only read `sounds` and `stored`, which share one index. What the game wants comes from
 * allDemands, which ties a recipe to each path. The text that write returns is the input of
 * refuseTwins and nearestOf, so its field order must match readFingerprints.
 */
#include "sound/BakedSounds.h"

#include "common/Files.h"
#include "platform/sdl/Mp3Decoder.h"
#include "sound/SoundSets.h"

#include <algorithm>
#include <set>

namespace studio {

namespace {

Path recipeFile(const Path& project, const std::string& folder)
{
    return project / "assets/sounds" / folder / "sounds.recipe";
}

// One reader goes over the kit's files first and the folder's own file last; only what that last
// read returns is checked and passed on.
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
        // Ids have to be unique because find and the demands look a recipe up by id alone, and
        // would see just the first of two.
        if (!ids.insert(recipe.word(1)).second)
            recipe.refuse(inQuotes(recipe.word(1)) + " is there twice");
    }
    return recipes;
}

// A sound that the game loads, and the recipe that has to make it.
struct Demand {
    // `content` is the scene that plays the sound, while `folder` and `recipeId` say where its
    // recipe stands. The two differ for a borrowed sound.
    int content;
    std::string folder;
    std::string recipeId;
    std::string path;
    bool inLoopBundle;
};

// Lists what each scene loads, from the built-in one to the last slot, both included. A borrowed
// row keeps the borrower's path but takes folder and id from the lender, so baking the lender's
// folder also writes the borrower's file. Every number in the range must have a sound set, since
// the pointer is used unchecked.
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

// Only a sound that goes into a loop bundle, and is not music, is kept as plain samples;
// everything else becomes MP3. heardFrom reads the plain form back as 16-bit integers, so the two
// functions must agree on the layout.
platform::StoredLoop store(const MasteredSound& sound, bool inLoopBundle)
{
    if (sound.kind == "music" || !inLoopBundle)
        return {true, encodeMp3(sound.track, sound.loops())};
    return {false, platform::Bytes(platform::bytesOf(sound.track.interleaved()))};
}

Track heardFrom(const platform::StoredLoop& file)
{
    const auto samples = file.isMp3
        ? platform::samplesOfMp3(file.bytes, platform::measureMp3(file.bytes), std::launch::deferred)
        : platform::valuesOf<std::int16_t>(file.bytes);
    Track track;
    track.resize(samples.size() / 2);
    // Samples alternate between the sides: 0, 2, 4 go to the first side and 1, 3, 5 to the second.
    // 32767 becomes 1.0.
    for (std::size_t i = 0; i < samples.size(); ++i)
        track.sides[i % 2][i / 2] = float(samples[i]) / INT16_MAX;
    return track;
}

// The fields of a line that BakedSounds::write returns.
struct Fingerprint {
    std::string checksum;
    Where where;
    std::string folder;
    std::string id;
    std::string kind;
    Signature signature;
};

std::vector<Fingerprint> readFingerprints(const std::string& lines)
{
    std::vector<Fingerprint> prints;
    for (const std::string& line : split(lines, '\n')) {
        const auto fields = split(line, '\t');
        // Skips whatever does not have exactly the seven fields of a fingerprint, such as an empty
        // piece after the last line break.
        if (fields.size() == 7) {
            prints.push_back({fields[0], {fields[1], std::stoi(fields[2])}, fields[3], fields[4], fields[5],
                readSignature(fields[6])});
        }
    }
    return prints;
}

} // namespace

BakedSounds::BakedSounds(Path projectFolder, std::string folderName)
    : project(std::move(projectFolder))
    , folder(std::move(folderName))
{
    const Lines recipes = readRecipes(project, folder);
    // Both vectors get their full size before the parallel part. Each task then writes only to its
    // own index, so no lock is needed and nothing moves while others work.
    sounds.resize(recipes.size());
    stored.resize(recipes.size());
    const auto demands = allDemands();
    inParallel(recipes.size(), [&](std::size_t i) {
        MasteredSound& sound = sounds[i];
        sound = master(recipes[i]);
        // Plain storage is chosen if any scene takes this sound as a bundled loop; its other uses
        // then get the same stored bytes.
        const bool inLoopBundle = std::ranges::any_of(
            demands, [&](const Demand& d) { return d.inLoopBundle && d.folder == folder && d.recipeId == sound.id; });
        stored[i].file = store(sound, inLoopBundle);
        stored[i].heard = heardFrom(stored[i].file);
        stored[i].listening = listen(stored[i].heard, sound.loops(), sound.barLines);
    });
}

const MasteredSound* BakedSounds::find(std::string_view id) const
{
    const auto found = std::ranges::find(sounds, id, &MasteredSound::id);
    return found == sounds.end() ? nullptr : &*found;
}

// Works in both directions: first each demand of a scene that exists needs a recipe, then each
// recipe needs a demand. The second check also counts demands of scenes that have no description
// yet.
void BakedSounds::checkComplete() const
{
    const auto demands = allDemands();
    for (const Demand& demand : demands) {
        const Path description = project / "descriptions" / ("level" + std::to_string(demand.content) + ".xml");
        const bool played = demand.content == mox::builtIn || std::filesystem::exists(description);
        // Two cases. If the recipe belongs in this folder, its id must be here. If this folder's
        // scene borrows from another folder, only the presence of that folder's recipe file is
        // tested; a missing id there shows when that folder is checked itself.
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

void BakedSounds::refuseFaults() const
{
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (const auto fault = faultOf(stored[i].listening))
            throw SourceError(sounds[i].where, inQuotes(sounds[i].id) + " " + *fault);
    }
}

// Gathers first and writes afterwards, because many demands can share one bundle path and a bundle
// is written whole. Demands on other folders are passed over.
std::string BakedSounds::write(const Path& folderOfAssets) const
{
    std::map<std::string, std::size_t> files;
    std::map<std::string, platform::StoredLoops> loopBundles;
    for (const Demand& demand : allDemands()) {
        const MasteredSound* sound = demand.folder == folder ? find(demand.recipeId) : nullptr;
        const auto index = std::size_t(sound - sounds.data());
        if (sound && demand.inLoopBundle)
            loopBundles[demand.path][sound->id] = stored[index].file;
        else if (sound)
            files[demand.path] = index;
    }
    for (const auto& [path, index] : files)
        writeFile(folderOfAssets / path, stored[index].file.bytes);
    for (const auto& [path, loops] : loopBundles)
        writeFile(folderOfAssets / path, platform::serializeLoopBundle(loops));

    std::string fingerprints;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const MasteredSound& sound = sounds[i];
        // At full height and in coarse steps, so that the same sound at another level is still the same.
        Track shape = sound.track;
        // The peak comes to 1/256 of full height, about 128 steps of a 16-bit sample. Finer
        // differences, such as rounding at another gain, mostly vanish before the checksum is
        // taken.
        shape.amplify(1.0 / 256 / shape.peak());
        fingerprints += std::to_string(platform::checksum(platform::bytesOf(shape.interleaved()))) + "\t"
            + sound.where.file.string() + "\t" + std::to_string(sound.where.line) + "\t" + folder + "\t" + sound.id
            + "\t" + sound.kind + "\t" + signatureText(stored[i].listening.signature) + "\n";
    }
    return fingerprints;
}

// Needs the lines of all folders in one text, since it can only compare what it is given. The same
// checksum throws, whatever the kind or folder; likeness only adds a warning.
std::string refuseTwins(const std::string& fingerprints)
{
    const auto prints = readFingerprints(fingerprints);
    std::map<std::string, Where> seen;
    std::string warnings;
    for (std::size_t i = 0; i < prints.size(); ++i) {
        const Fingerprint& print = prints[i];
        if (const auto [first, isNew] = seen.emplace(print.checksum, print.where); !isNew)
            throw SourceError(print.where, "this is the same audio as " + first->second.text());
        // Looks only at earlier prints, so each pair is met once and the warning stands at the
        // later sound.
        for (std::size_t j = 0; j < i; ++j) {
            const double distance = spectralDistance(print.signature, prints[j].signature);
            // A steady bed or a piece looks much like any other on so coarse a grid: only gestures are compared.
            const bool gestures = print.kind == "effect" && prints[j].kind == "effect";
            if (gestures && prints[j].folder != print.folder && distance < bounds::nearTwin) {
                warnings += print.where.text() + ": warning: " + inQuotes(print.id) + " is a near twin of "
                    + inQuotes(prints[j].id) + " of " + prints[j].folder + ", " + formatNumber(distance, 2)
                    + " dB apart (the bound is " + formatNumber(bounds::nearTwin, 2) + ")\n";
            }
        }
    }
    return warnings;
}

// If no other folder offers a comparable print, the result keeps its empty id, which callers can
// test. On a tie the earlier line wins.
Neighbour nearestOf(const Listening& heard, const std::string& folder, const std::string& fingerprints)
{
    Neighbour nearest;
    for (const Fingerprint& print : readFingerprints(fingerprints)) {
        const double distance = spectralDistance(heard.signature, print.signature);
        if (print.folder != folder && distance < nearest.distance)
            nearest = {print.folder, print.id, distance};
    }
    return nearest;
}

} // namespace studio
