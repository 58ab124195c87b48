// The build calls this once for each folder of art or sound; see cmake/Assets.cmake.

#include "art/BakedArt.h"
#include "art/Icon.h"
#include "common/Files.h"
#include "data/Content.h"
#include "platform/Markup.h"
#include "sound/BakedSounds.h"

#include <iostream>

namespace {

using namespace studio;

constexpr std::string_view usage = "usage: mox-bake art PROJECT FOLDER CARDS OUTPUT\n"
                                   "       mox-bake link PROJECT OUTPUT PACK...\n"
                                   "       mox-bake sound PROJECT FOLDER BUILD FINGERPRINTS\n"
                                   "       mox-bake twins STAMP FINGERPRINTS...\n"
                                   "       mox-bake description SOURCE OUTPUT\n"
                                   "       mox-bake icon DRAWING SIDE OUTPUT\n";

// A built-in folder yields only its bare pack, which the link command takes in later. Any other
// folder yields a bundle under its content's name and a card picture besides.
void bakeArt(const Path& project, const std::string& folder, const Path& cards, const Path& output)
{
    const BakedArt art(project, folder, cards);
    if (folder.starts_with("builtin/"))
        return writeFile(output, art.pack.serialize());
    writeFile(output, platform::Bundle::serialize(mox::contentName(art.content), {art.pack.serialize()}));
    // The folder may not exist yet when the first card is saved.
    std::filesystem::create_directories(cards);
    platform::savePng(art.card(), cardFile(cards, art.content));
}

// Both checks stand before the write, so that an exception from either leaves the fingerprints
// unwritten.
void bakeSounds(const Path& project, const std::string& folder, const Path& build, const Path& fingerprints)
{
    const BakedSounds sounds(project, folder);
    sounds.checkComplete();
    sounds.refuseFaults();
    writeFile(fingerprints, sounds.write(build));
}

// Sealed, so that the game finds damage before it uses any of it. A description that is not even markup stops the
// build.
void bakeDescription(const Path& source, const Path& output)
{
    const std::string text = readSource(source);
    try {
        // Parsed only for the errors it may throw; the result is dropped, and the text itself is
        // what gets sealed.
        platform::Markup::parse(text);
    } catch (const platform::LoadError& error) {
        // Thrown anew so that the message carries the source file.
        throw SourceError({source}, error.what());
    }
    writeFile(output, platform::Markup::seal(text));
}

std::vector<std::string> readAll(std::span<const std::string> files)
{
    // Sized beforehand, because transform writes over existing elements and adds none. The
    // contents keep the order of the files.
    std::vector<std::string> contents(files.size());
    std::ranges::transform(files, contents.begin(), readSource);
    return contents;
}

// False means an unknown command or a wrong number of arguments, and makes main print the usage.
// Failures of the work itself come out as exceptions.
bool run(const std::string& command, std::span<const std::string> arguments)
{
    if (command == "art" && arguments.size() == 4) {
        bakeArt(arguments[0], arguments[1], arguments[2], arguments[3]);
    } else if (command == "link" && arguments.size() >= 2) {
        writeFile(arguments[1], linkBuiltIn(arguments[0], readAll(arguments.subspan(2))));
    } else if (command == "sound" && arguments.size() == 4) {
        bakeSounds(arguments[0], arguments[1], arguments[2], arguments[3]);
    } else if (command == "description" && arguments.size() == 2) {
        bakeDescription(arguments[0], arguments[1]);
    } else if (command == "icon" && arguments.size() == 3) {
        writeFile(arguments[2], windowIcon(arguments[0], std::stoi(arguments[1])));
    } else if (command == "twins" && !arguments.empty()) {
        std::string all;
        for (const std::string& some : readAll(arguments.subspan(1)))
            all += some;
        // If this throws, the stamp below is not written. Otherwise it is written even when there
        // are no warnings, so its presence marks a check that passed.
        const std::string warnings = refuseTwins(all);
        std::cerr << warnings;
        writeFile(arguments[0], warnings);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Returns 0 for success, 1 for an exception and 2 for a wrong call, so the build can tell them
// apart.
int main(int argc, char** argv)
try {
    if (argc >= 2 && run(argv[1], std::vector<std::string>(argv + 2, argv + argc)))
        return 0;
    std::cerr << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
