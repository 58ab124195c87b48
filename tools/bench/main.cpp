// Measures the main menu and every playable slot in a real window, and prints the tables of docs/performance.md.

#include "shell/Main.h"
#include "bench/Measure.h"
#include "common/Files.h"
#include "data/Data.h"
#include "data/Scenes.h"
#include "menu/Menu.h"
#include "platform/headless/TemporaryFolder.h"
#include "shell/Game.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using namespace bench;
using namespace mox;
using platform::SdlHost;

constexpr platform::Size screen {1920, 1080};

// Starts this same program anew for each sample, as a launch can't be repeated within one process.
// The child prints nothing but its time, which is read back as a number.
double launchMilliseconds(const char* mode)
{
    std::vector<double> times(7);
    for (double& time : times)
        time = std::stod(studio::runProgram({"/proc/self/exe", mode}));
    return percentile(times, 0.5);
}

// Reads and decodes everything a content needs, one after the other on this thread, as a measure
// to hold the game's own loading against.
double decodeInTurn(int content)
{
    const platform::Assets& assets = runtime().assets;
    const Stopwatch watch;
    const auto bundle = assets.readBundle(artBundlePath(content));
    // Called for the decoding alone; the pixels themselves are not used.
    for (const auto& page : bundle->holdPages())
        page->pixels();
    const SoundSet& set = *findSoundSet(content);
    for (const SoundRow& row : set.files)
        assets.readSound(set.pathOf(row));
    if (set.loops.exists())
        assets.readLoopBundle(set.loops.path());
    return watch.milliseconds();
}

class Bench {
public:
    // Every playable slot, or only those asked for.
    explicit Bench(const std::vector<int>& only)
    {
        Data::noTutorial = true;
        for (int slot = 1; slot <= slotCount; ++slot) {
            // Slots whose content has no scene are passed over, even when asked for by number.
            if (sceneInfo(contentOfSlot(slot)) && (only.empty() || std::ranges::find(only, slot) != only.end()))
                slots.push_back(slot);
        }
    }

    // printPlay writes the first seven cells and leaves the row open. Whoever calls it must add
    // the last four, which stay blank for places that are not loaded as a slot.
    void printRows()
    {
        std::puts("| place | work, p99 (ms) | quiet frames that allocate | drawing / bare SDL | filled (screens) "
                  "| cores | held (MB) | under the win screen (MB) | load (ms) | decoding in turn (ms) "
                  "| longest frame of the load (ms) |");
        std::puts("|---|---|---|---|---|---|---|---|---|---|---|");
        printPlay("main menu");
        std::puts(" | | | |");
        game().menu->openLevelSelect2();
        printPlay("level select");
        std::puts(" | | | |");
        game().menu->openAchievMenu();
        printPlay("gallery");
        std::puts(" | | | |");
        bool winScreenMeasured = false;
        for (const int slot : slots) {
            // Five samples of each, of which the medians are printed. The last visit leaves the
            // slot open for printPlay.
            std::vector<double> decoding(5), loading(5), longestFrame(5);
            for (std::size_t i = 0; i < decoding.size(); ++i) {
                decoding[i] = decodeInTurn(contentOfSlot(slot));
                std::tie(loading[i], longestFrame[i]) = enter(slot);
            }
            printPlay("slot " + std::to_string(slot));
            // Opened after the slot's own row is measured, because the win screen would change
            // those numbers. The frames let it settle before the memory is read.
            game().menu->winMenu();
            runFrames(45);
            std::printf(" %.0f | %.0f | %.0f | %.0f |\n", heldMegabytes(), percentile(loading, 0.5),
                percentile(decoding, 0.5), percentile(longestFrame, 0.5));
            // The exchange gives false only the first time, so the win screen gets a row of its
            // own over the first slot alone.
            if (!std::exchange(winScreenMeasured, true)) {
                printPlay("the win screen over slot " + std::to_string(slot));
                std::puts(" | | | |");
            }
        }
    }

    void printRounds()
    {
        double afterFirstRound = 0;
        double residentAfterFirstRound = 0;
        // Rounded up to whole rounds, for at least 200 visits: 13 slots make 212 / 13 = 16 rounds,
        // or 208 scenes. There must be at least one slot.
        const std::size_t rounds = (200 + slots.size() - 1) / slots.size();
        for (std::size_t round = 0; round < rounds; ++round) {
            for (const int slot : slots)
                enter(slot);
            // Memory is read with no level open, so that the rounds can be compared.
            game().endLevel();
            runFrames(3);
            // The first round is the baseline, as it includes whatever a first visit leaves
            // behind. Growth beyond it comes from repeated visits.
            if (round == 0)
                std::tie(afterFirstRound, residentAfterFirstRound) = std::pair(heldMegabytes(), residentMegabytes());
        }
        std::printf("- Held after the first round of scenes: %.1f MB; after %zu scenes: %.1f MB.\n", afterFirstRound,
            rounds * slots.size(), heldMegabytes());
        std::printf("- The whole process, resident: %.0f MB after the first round; %.0f MB after %zu scenes.\n",
            residentAfterFirstRound, residentMegabytes(), rounds * slots.size());
    }

    void printBareFill()
    {
        std::printf(
            "- A bare SDL loop that fills the window once a frame: %.2f cores.\n", coresOfBareFill(host, coreFrames));
    }

    // Needs at least one slot, and leaves the host without focus, so it belongs at the end of the
    // measurements.
    void printIdle()
    {
        enter(slots.back());
        SDL_Event event {};
        event.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0};
        // Handed straight to the host, so the result doesn't depend on what the window system does
        // with the real focus. The 30 frames after it let the change take effect before the clock
        // starts.
        host.handle(event);
        runFrames(30);
        const Stopwatch watch;
        const double before = processorMilliseconds();
        runFrames(300);
        std::printf(
            "- Without focus: %.2f%% of a core.\n", 100 * (processorMilliseconds() - before) / watch.milliseconds());
    }

private:
    // The whole heap, less the empty window and the built-in bundle, which stays as packed as it is on the disk.
    double heldMegabytes() const
    {
        const auto packedArt = std::filesystem::file_size(runtime().assets.locate(artBundlePath(builtIn)));
        return heapMegabytes() - heapOfWindow - double(packedArt) / 1e6;
    }

    void runFrames(int count)
    {
        while (count-- > 0)
            host.runFrame();
    }

    // How long it took, and the longest that the picture stood still meanwhile.
    std::pair<double, double> enter(int slot)
    {
        game().endLevel();
        game().menu->clearIt();
        game().addLoadImage();
        // Gets the loading picture onto the screen before the clock starts, so its own cost stays
        // out of the load.
        runFrames(3);
        const Stopwatch watch;
        double loading = 0;
        double longestFrame = 0;
        // Each answer overwrites the time, so the last one to arrive marks the end of the load.
        const auto timing = runtime().assets.answered.listen([&] { loading = watch.milliseconds(); });
        game().startLevel(slot);
        // Frames run on while the level loads, and the slowest of them is how long the picture
        // stood still.
        while (game().loading()) {
            const Stopwatch frame;
            host.runFrame();
            longestFrame = std::max(longestFrame, frame.milliseconds());
        }
        return {loading, longestFrame};
    }

    void printPlay(const std::string& place)
    {
        runFrames(75); // Past any opening.
        // Read before the vectors below are made, so that the bench's own memory is not counted.
        const double heap = heldMegabytes();
        bool quiet = true;
        // A frame is not quiet if an animation that doesn't loop ends in it or a sound starts: new
        // things may then rightly need memory.
        const auto ends
            = view().animationEnded.listen([&](const AnimatableObject& object) { quiet &= object.isLooped; });
        const auto starts = runtime().audio.started.listen([&](const auto&) { quiet = false; });
        platform::DrawList quads;
        // Room enough in advance, so that the growth of this list is not taken for an allocation
        // by the game.
        quads.reserve(10000);
        std::vector<double> work(900);
        int allocating = 0;
        double filled = 0;
        for (double& time : work) {
            quiet = true;
            const std::size_t before = allocations();
            const Stopwatch watch;
            // Each pass moves the clock on by one animation step without waiting for real time, so
            // 900 steps are measured as fast as they can be worked out.
            runtime().runFrame(runtime().clock.now() + View::animationStep);
            runtime().draw(quads);
            // Stopped before the filled area is added up, which is the bench's work and not the
            // game's.
            time = watch.milliseconds();
            // Counts frames, not allocations: a quiet frame adds 1 however often it asked for
            // memory.
            allocating += quiet && allocations() != before;
            filled += screensFilled(quads, screen);
        }
        std::printf("| %s | %.3f | %d of %zu | %.2f | %.2f | %.2f | %.0f |", place.c_str(), percentile(work, 0.99),
            allocating, work.size(), drawingOverhead(host), filled / double(work.size()),
            coresWhileRunning(host, coreFrames), heap);
    }

    // Shared by the game and the bare loop, so that both figures for cores rest on the same number
    // of frames.
    static constexpr int coreFrames = 90;

    SdlHost host {"mox-bench", {screen}};
    // The order of these members matters: the window is drawn once and the heap read before the
    // application below exists, so only the empty window is subtracted later.
    const double heapOfWindow = (host.drawIfChanged(), heapMegabytes());
    Main application;
    std::vector<int> slots;
};

} // namespace

int main(int argc, char** argv)
try {
    // Started before anything else, so that a child's time includes opening its window.
    const Stopwatch sinceLaunch;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--launch-bare") {
        showBareWindow(screen);
        // Only the number may go to the output, since the parent process parses it.
        std::printf("%f", sinceLaunch.milliseconds());
        return 0;
    }
    if (mode == "--launch-game") {
        SdlHost host("mox-bench", {screen});
        const Main application;
        host.drawIfChanged();
        std::printf("%f", sinceLaunch.milliseconds());
        return 0;
    }
    const platform::TemporaryFolder saves;
    // Set before the application is made and before any child is launched, so that they all keep
    // their saves in the temporary folder. That folder is declared first and so outlives the
    // bench.
    setenv("XDG_DATA_HOME", saves.path().c_str(), 1);
    if (mode == "--slots" || mode == "--rounds") {
        // The rows of a few slots alone, for a scene in the making, or their 200 visits.
        std::vector<int> slots;
        for (int i = 2; i < argc; ++i)
            slots.push_back(std::stoi(argv[i]));
        Bench only(slots);
        mode == "--slots" ? only.printRows() : only.printRounds();
        only.printBareFill();
        return 0;
    }
    // Launches are timed before this process opens a window of its own, which would compete with
    // them.
    const double bareLaunch = launchMilliseconds("--launch-bare");
    const double gameLaunch = launchMilliseconds("--launch-game");
    Bench bench({});
    bench.printRows();
    std::printf(
        "\n- Launch to the main menu drawn: %.0f ms; a bare window with one page: %.0f ms.\n", gameLaunch, bareLaunch);
    bench.printRounds();
    bench.printBareFill();
    bench.printIdle();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
