/*
 * Turns a walkthrough file into cases of runnable steps, and plays a case on a fresh Player.
 * Reading goes line by line: each step's words are taken and checked at once and captured in a
 * closure, so mistakes in the text come out before anything is played. play runs the closures in
 * order and looks for new faults after the launch and after each step. Whatever is thrown on the
 * way becomes the failure text, with the line of the step that was running.
 */
#include "walk/Walkthrough.h"

#include "common/Files.h"
#include "data/Content.h"
#include "data/Scenes.h"
#include "platform/Compositor.h"
#include "walk/Facts.h"
#include "walk/Monkey.h"

namespace walk {

namespace {

using Step = std::function<void(Player&)>;

// Returns false without having taken a word when the line is no setting, so that the caller can
// read the same words as a step.
bool readSetup(Words& words, Setup& setup)
{
    if (words.skip("screen")) {
        setup.screen = {words.whole(320, 8192), words.whole(200, 8192)};
    } else if (words.skip("touch")) {
        setup.touch = true;
    } else if (words.skip("seed")) {
        setup.seed = words.whole();
    } else if (words.skip("save")) {
        // The key is taken in a statement of its own: in a single assignment the right side would
        // be evaluated first and take the key's word as the value.
        const std::string key = words.word();
        setup.save[key] = words.value();
    } else if (words.skip("slot")) {
        setup.slot = words.whole(1, mox::slotCount);
    } else if (words.skip("unreadable")) {
        setup.unreadable.push_back(words.word());
    } else {
        return false;
    }
    return true;
}

int readFinger(Words& words)
{
    return words.more() ? words.whole(1) : 1;
}

Step readKey(Words& words)
{
    const std::string name = words.oneOf("back f1 enter");
    const int code = name == "back" ? platform::keys::back : name == "f1" ? platform::keys::f1 : platform::keys::enter;
    if (words.skip("down"))
        return [code](Player& player) { player.host().pressKey(code); };
    if (words.skip("up"))
        return [code](Player& player) { player.host().stage().releaseKey(code); };
    return [code](Player& player) { player.hitKey(code); };
}

Step readAction(const std::string& verb, Words& words)
{
    if (verb == "tap")
        return [at = words.point()](Player& player) { player.tap(at); };
    // Braces fix the order of evaluation, so the first point read is the start of the swipe.
    if (verb == "swipe")
        return [ends = std::array {words.point(), words.point()}](Player& player) { player.swipe(ends[0], ends[1]); };
    if (verb == "press" || verb == "move") {
        // The point must be read before the finger, which is the optional last word of the line.
        const Point at = words.point();
        return [at, finger = readFinger(words), down = verb == "press"](
                   Player& player) { down ? player.press(at, finger) : player.move(at, finger); };
    }
    if (verb == "release")
        return [finger = readFinger(words)](Player& player) { player.release(finger); };
    if (verb == "touchon")
        return [name = words.word()](Player& player) { player.touchObject(name); };
    if (verb == "button")
        return [name = words.word()](Player& player) { player.pushButton(name); };
    if (verb == "follow")
        return &Player::followMarker;
    if (verb == "key")
        return readKey(words);
    if (verb == "type")
        return [text = words.takeRest()](Player& player) { player.host().stage().enterText(text); };
    if (verb == "focus")
        return [lost = words.oneOf("lost back") == "lost"](Player& player) {
            (lost ? player.host().stage().focusLost : player.host().stage().focusReturned).emit();
        };
    if (verb == "relaunch")
        return &Player::relaunch;
    if (verb == "monkey")
        return [actions = words.whole()](Player& player) { letMonkeyPlay(player, actions); };
    words.refuse("unknown step " + studio::inQuotes(verb));
}

Step readExpectation(Words& words, bool waits)
{
    // Taken before "not" is skipped, so that a failure quotes the expectation in full.
    const std::string text = words.rest();
    const bool wanted = !words.skip("not");
    return [text, wanted, waits, fact = readFact(words)](Player& player) {
        if (waits)
            player.waitUntil([&] { return fact(player).holds == wanted; });
        // The fact is read afresh whether or not the wait succeeded, which also gives the message
        // what was seen at the end.
        if (const auto [holds, saw] = fact(player); holds != wanted)
            throw Mismatch(text + (waits ? " within 60 s" : ""), saw);
    };
}

// Small pictures of the screen, some frames apart, four to a row.
void saveStrip(Player& player, const std::string& file, int count, int framesApart)
{
    constexpr int columns = 4;
    constexpr int cellWidth = 440;
    const platform::Size screen = player.setup().screen;
    // Four pixels of each cell are left as a gap. A screen of 1366 by 768 is scaled by about
    // 0.319, which makes cells 249 pixels high.
    const double scale = (cellWidth - 4.0) / screen.width;
    const int cellHeight = int(screen.height * scale) + 4;
    // The number of rows is rounded up: five pictures take two rows, and the fifth goes to the
    // first column of the second.
    platform::Image page({columns * cellWidth, (count + columns - 1) / columns * cellHeight}, platform::black);
    for (int i = 0; i < count; ++i) {
        const platform::Image shot = player.host().screenshot();
        const std::div_t cell = std::div(i, columns);
        const auto place = platform::Matrix::of(scale, 0, 0, scale, cell.rem * cellWidth, cell.quot * cellHeight);
        platform::composite({{&shot, 0, shot.rect(), place}}, page);
        player.runFrames(framesApart);
    }
    platform::savePng(page, file);
}

// The analyzer takes the steps that std::function holds for leaks.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
Step readStep(Words& words)
{
    const std::string verb = words.word();
    if (verb == "expect" || verb == "until")
        return readExpectation(words, verb == "until");
    if (verb == "frames")
        return [count = words.whole()](Player& player) { player.runFrames(count); };
    if (verb == "wait")
        return [time = words.whole()](Player& player) {
            // Rounds up, so a wait is not cut short. The tiny subtraction keeps a product just
            // above a whole number from costing an extra frame.
            player.runFrames(int(std::ceil(time * (platform::framesPerSecond / 1000.0) - 1e-9)));
        };
    if (verb == "shot")
        return [file = words.word()](Player& player) { platform::savePng(player.host().screenshot(), file); };
    if (verb == "strip") {
        const std::string file = words.word();
        const int count = words.whole(1, 100);
        return [file, count, apart = words.whole()](Player& player) { saveStrip(player, file, count, apart); };
    }
    if (verb == "repeat") {
        const int count = words.whole();
        // The repeated step is read by the same function, so repeats nest: "repeat 3 repeat 2"
        // before a tap gives six taps.
        return [count, step = readStep(words)](Player& player) {
            for (int i = 0; i < count; ++i)
                step(player);
        };
    }
    // Only actions clear the sounds and ended animations. Expectations, waits and pictures leave
    // them, so a later expectation can still see what came of the last action.
    return [action = readAction(verb, words)](Player& player) {
        player.beginAction();
        action(player);
    };
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

std::vector<Case> readWalkthrough(const studio::Path& file)
{
    std::vector<Case> cases;
    studio::Where where {file, 0};
    for (const std::string& line : studio::split(studio::readSource(file), '\n')) {
        // Counted before blank lines are skipped, so that messages give the true line.
        ++where.line;
        Words words(where, studio::wordsAt(where, line));
        if (!words.more())
            continue;
        if (words.skip("case"))
            cases.push_back({where, words.takeRest()});
        else if (cases.empty())
            words.refuse("a walkthrough begins with a case");
        else if (!cases.back().steps.empty() || !readSetup(words, cases.back().setup))
            cases.back().steps.push_back({where, readStep(words)});
        words.finish();
    }
    if (cases.empty())
        throw studio::SourceError({file}, "there is no case in this file");
    return cases;
}

// A fault that the game survived is still a mistake, unless the scene that ran then says that its story relies on it.
void refuseFaults(const Player& player, std::size_t& seen)
{
    // The list only grows, even over a relaunch, so a count of those seen is enough to find a new
    // one.
    if (seen < player.unintendedFaults.size())
        throw std::runtime_error("a fault in the game: " + player.unintendedFaults[seen++]);
}

std::optional<std::string> play(const Case& walk)
{
    // Points at the case's own line until the first step, so a failed launch is reported there.
    const studio::Where* where = &walk.where;
    try {
        // Built inside the try, so a game that cannot start fails its case and not the whole run.
        Player player(walk.setup);
        std::size_t faultsSeen = 0;
        refuseFaults(player, faultsSeen);
        for (const Case::Step& step : walk.steps) {
            where = &step.where;
            step.run(player);
            refuseFaults(player, faultsSeen);
        }
        return {};
    } catch (const std::exception& error) {
        return where->text() + ": case " + walk.name + ": " + error.what();
    }
}

} // namespace walk
