/*
 * Turns a fact written in words into a check on the running game. The first word picks a reader,
 * which takes its arguments at once and returns a function holding them by value. Each time that
 * function runs it looks at the game afresh, and answers with whether the fact holds and a text of
 * what was seen instead. Many readers gather all the candidates as texts and pass if one equals
 * the wanted text, so among several objects of one name a single match is enough.
 */
#include "walk/Facts.h"

#include "data/ClipTable.h"
#include "data/Data.h"
#include "scene/Clickable.h"
#include "scene/DrawerLike.h"

#include <filesystem>

namespace walk {

using namespace mox;
using studio::formatNumber;

namespace {

// Holds when the wanted text is among the ones seen.
Observation among(const std::vector<std::string>& seen, const std::string& wanted)
{
    // The whole list is reported whether or not the text is found, so a failed check shows what
    // was there.
    std::string saw;
    for (const std::string& text : seen)
        saw += (saw.empty() ? "" : ", ") + text;
    return {std::ranges::find(seen, wanted) != seen.end(), saw.empty() ? "none" : saw};
}

Fact numberIs(int wanted, int (*actual)())
{
    // The number is fetched anew at each check. Comparing texts is enough, as both sides are
    // formatted alike.
    return [=](Player&) { return among({std::to_string(actual())}, std::to_string(wanted)); };
}

template<typename Describe> std::vector<std::string> ofObjectsNamed(const std::string& name, Describe describe)
{
    std::vector<std::string> seen;
    // Names may repeat, so this gives one text for each match, and an empty list if there is none.
    for (const AnimatablePtr& object : view().animatableVector) {
        if (object->name() == name)
            seen.push_back(describe(*object));
    }
    return seen;
}

Fact readPlaying(Words& words)
{
    return [name = words.word(), animation = words.word()](Player&) {
        return among(
            ofObjectsNamed(name, [](const AnimatableObject& object) { return object.currAnimationType; }), animation);
    };
}

Fact readEnded(Words& words)
{
    // Reading a word uses it up, so the name has to be taken before the animation.
    const std::string name = words.word();
    return [name, animation = words.word()](Player& player) {
        std::vector<std::string> seen;
        // This looks at the player's record of endings, not at the object, which may be playing
        // something else by now.
        for (const auto& [object, ended] : player.endedAnimations) {
            if (object == name)
                seen.push_back(ended);
        }
        return among(seen, animation);
    };
}

// "frame INNER in OBJECT N" reads the playhead of a clip drawn inside the object's picture.
Fact readInnerFrame(const std::string& inner, Words& words)
{
    const std::string name = words.word();
    return [inner, name, frame = words.whole()](Player&) {
        return among(ofObjectsNamed(name,
                         [&](const AnimatableObject& object) {
                             return std::to_string(object.image->inner(inner).currentFrame());
                         }),
            std::to_string(frame));
    };
}

Fact readFrame(Words& words)
{
    const std::string name = words.word();
    // The word already taken is an object's name in "frame cat 3" but an inner clip's in "frame
    // eyes in cat 3"; only the next word tells which.
    if (words.skip("in"))
        return readInnerFrame(name, words);
    return [name, frame = words.whole()](Player&) {
        auto seen = ofObjectsNamed(
            name, [](const AnimatableObject& object) { return std::to_string(object.image->currentFrame()); });
        // Drawers keep their own frame counter and live in the level's pool, so they are gathered
        // apart from the view's objects. With no level, an empty pool stands in.
        for (const auto& object : game().currLevel ? game().currLevel->objectsPool() : ObjectsPool()) {
            // The pool may still hold objects marked as removed, and these must not count.
            if (const auto* drawer = dynamic_cast<const DrawerLike*>(object.get());
                drawer && drawer->name() == name && !drawer->removed())
                seen.push_back(std::to_string(drawer->currFrame));
        }
        return among(seen, std::to_string(frame));
    };
}

// How many tap areas of that name the running scene holds and has not removed.
Fact readAreas(Words& words)
{
    const std::string name = words.word();
    return [name, wanted = words.whole()](Player&) {
        // A count is compared, not a list, so a wanted 0 can hold when no such area is left.
        int count = 0;
        for (const auto& object : game().currLevel ? game().currLevel->objectsPool() : ObjectsPool()) {
            if (const auto* area = dynamic_cast<const Clickable*>(object.get());
                area && area->name() == name && !area->removed())
                ++count;
        }
        return among({std::to_string(count)}, std::to_string(wanted));
    };
}

// The frame of the loop that keeps a single-frame animation moving, if the current one has such a loop.
std::string liveFrameOf(const AnimatableObject& object)
{
    // The loop is looked up as picture/animation, such as "cat/idle". A missing one becomes a text
    // that equals no number, so the check fails with a reason instead of an exception.
    try {
        return std::to_string(object.image->inner(object.image->name + "/" + object.currAnimationType).currentFrame());
    } catch (const std::out_of_range&) {
        return "no loop in " + object.currAnimationType;
    }
}

Fact readLive(Words& words)
{
    const std::string name = words.word();
    return [name, frame = words.whole()](
               Player&) { return among(ofObjectsNamed(name, liveFrameOf), std::to_string(frame)); };
}

Fact readRemaining(Words& words)
{
    const std::string name = words.word();
    return [name, most = words.whole()](Player&) {
        const auto seen = ofObjectsNamed(
            name, [](const AnimatableObject& object) { return std::to_string(object.animEnd - object.currFrame); });
        // Holds when at least one object has no more than the given number of frames left: 12 left
        // satisfies 15. With no object of that name it fails.
        const bool holds = std::ranges::any_of(seen, [&](const std::string& left) { return std::stoi(left) <= most; });
        // Called only for its list of what was seen; its own verdict is dropped.
        return Observation {holds, among(seen, "").saw};
    };
}

// With a file, the sound asked for by that id must have come from it: an id that the set lacks plays another.
Fact readHeard(Words& words)
{
    const std::string id = words.word();
    // Without a file, it is enough that a sound with this label was started, even if it has since
    // fallen silent.
    if (!words.skip("from")) {
        return [id](Player& player) {
            std::vector<std::string> seen;
            std::ranges::transform(player.host().startedSounds, std::back_inserter(seen), &platform::Playback::label);
            return among(seen, id);
        };
    }
    return [wanted = id + " from " + words.word()](Player& player) {
        std::vector<std::string> seen;
        // Only the file's name is compared, so the folder it came from does not matter.
        for (const platform::Playback& played : player.host().startedSounds)
            seen.push_back(played.label + " from " + std::filesystem::path(played.source).filename().string());
        return among(seen, wanted);
    };
}

Fact readSounding(Words& words)
{
    return [id = words.word()](Player&) {
        std::vector<std::string> seen;
        // Unlike the started sounds above, this counts only channels that are playing at the
        // moment of the check.
        for (const auto& channel : runtime().audio.channels()) {
            if (channel->playing())
                seen.push_back(channel->playback().label);
        }
        return among(seen, id);
    };
}

Fact readMarker(Words& words)
{
    const std::string type = words.oneOf("tap swipe hold");
    std::vector<Point> points;
    // Points are optional. None accepts the marker anywhere, one fixes where its fingertip is, and
    // a second fixes its destination too.
    while (words.more() && points.size() < 2)
        points.push_back(words.point());
    return [type, points](Player&) {
        Observation observation {false, ""};
        for (const auto& marker : game().hints) {
            if (marker->isRemoved())
                continue;
            // The order of these names must match the numbers of the marker types; a number past
            // the end throws.
            const std::string own = std::array {"tap", "swipe", "hold"}.at(std::size_t(marker->type));
            // A marker stores the corner of its picture, while a fact names the spot its fingertip
            // touches.
            const std::array actual {marker->corner + HelpSign::fingertip, marker->destination};
            // Each axis may be off by 1: 100 200 accepts 101 199 but not 102 200.
            const auto near = [](Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= 1; };
            // Type and points must agree on the same marker. An earlier match is kept while the
            // loop goes on, so the text lists every marker not removed. The comparison runs over
            // the wanted points, at most two, and so stays inside the array.
            observation.holds |= own == type && std::equal(points.begin(), points.end(), actual.begin(), near);
            observation.saw += own + " " + formatNumber(actual[0].x) + " " + formatNumber(actual[0].y) + "; ";
        }
        observation.saw += observation.saw.empty() ? "none" : "no more";
        return observation;
    };
}

std::string textOf(platform::Store::Value value)
{
    // The kind of value shows in the text: a saved true does not match a wanted 1.
    const bool* flag = std::get_if<bool>(&value);
    return !flag ? std::to_string(std::get<int>(value)) : *flag ? "true" : "false";
}

Fact readSaved(Words& words)
{
    const std::string key = words.word();
    return [key, wanted = textOf(words.value())](Player& player) {
        const auto values = player.savedValues();
        // A missing key gets a text of its own, so it is not mistaken for a saved false or 0.
        return among({values.contains(key) ? textOf(values.at(key)) : "no such key"}, wanted);
    };
}

Fact flag(std::function<bool(Player&)> isSet, const char* whenSet, const char* whenClear)
{
    // The two texts are held as pointers and not copied, so they must outlive the fact, as string
    // literals do.
    return [=, isSet = std::move(isSet)](Player& player) {
        return Observation {isSet(player), isSet(player) ? whenSet : whenClear};
    };
}

} // namespace

bool isShown(std::string_view clipOrObjectName)
{
    // There may be no row for the name, which is why it is tested before use below.
    const ClipRow* row = findClipRow(clipOrObjectName);
    // Drawers and objects are matched by the identity of their picture, because the node's own
    // name may differ from theirs.
    const auto isDrawer = [&](const Node* node) {
        return game().currLevel && std::ranges::any_of(game().currLevel->objectsPool(), [&](const auto& object) {
            const auto* drawer = dynamic_cast<const DrawerLike*>(object.get());
            return drawer && drawer->picture() == node && drawer->name() == clipOrObjectName;
        });
    };
    const auto isObject = [&](const Node* node) {
        return std::ranges::any_of(view().animatableVector, [&](const AnimatablePtr& object) {
            return object->image.get() == node && object->name() == clipOrObjectName;
        });
    };
    // Only nodes now shown are candidates, so an object that exists but whose picture is not among
    // them does not count. The name may be the node's own, that of a clip table row, or that of
    // the object or drawer behind the picture.
    return std::ranges::any_of(shownNodes(), [&](const Node* node) {
        return node->name == clipOrObjectName || (row && node->name == row->clipName()) || isObject(node)
            || isDrawer(node);
    });
}

std::string currentPlace()
{
    // These words must stay the same as those the "place" fact accepts. "nowhere" is not one of
    // them, so no place fact holds there.
    switch (game().location()) {
    case Location::MainMenu: return "main";
    case Location::Authors: return "authors";
    case Location::Gallery: return "gallery";
    case Location::LevelSelect: return "select";
    case Location::Loading: return "loading";
    case Location::Tutorial: return "tutorial";
    case Location::Scene: return "scene";
    case Location::WinScreen: return "win";
    case Location::FailScreen: return "fail";
    case Location::Credits: return "credits";
    }
    return "nowhere";
}

Fact readFact(Words& words)
{
    // A new fact needs an entry here, with a reader that takes exactly its own words; what it
    // leaves stays for whoever reads next.
    const std::map<std::string, std::function<Fact(Words&)>> readers {
        {"place",
            [](Words& w) -> Fact {
                return [place = w.oneOf("main authors gallery select tutorial loading scene win fail credits")](
                           Player&) { return among({currentPlace()}, place); };
            }},
        {"slot",
            [](Words& w) {
                // The slot reads as 0 in the tutorial and when there is no level.
                return numberIs(
                    w.whole(), [] { return game().currLevel && !game().inTutorial() ? game().currLevelNumber : 0; });
            }},
        {"closed",
            [](Words&) {
                return flag([](Player& player) { return player.host().closed; }, "the game closed", "the game running");
            }},
        {"ready", [](Words&) { return flag([](Player&) { return !isShown("load_paw"); }, "no paw", "a paw"); }},
        {"playing", readPlaying},
        {"ended", readEnded},
        {"frame", readFrame},
        {"live", readLive},
        {"areas", readAreas},
        {"remaining", readRemaining},
        {"shown", [](Words& w) { return flag([name = w.word()](Player&) { return isShown(name); }, "it", "none"); }},
        {"heard", readHeard},
        {"sounding", readSounding},
        {"marker", readMarker},
        {"hints", [](Words& w) { return numberIs(w.whole(), [] { return Data::numberOfHints; }); }},
        {"achievement",
            [](Words& w) {
                // The number is read once, with the fact, but the achievement is looked up at each
                // check.
                return flag([n = w.whole()](Player&) { return game().achievements->isAchievementUnlocked(n); },
                    "it unlocked", "it locked");
            }},
        {"saved", readSaved},
    };
    const std::string name = words.word();
    if (!readers.contains(name))
        words.refuse("unknown fact " + studio::inQuotes(name));
    return readers.at(name)(words);
}

} // namespace walk
