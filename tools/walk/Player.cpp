/*
 * Plays the part of a person at the headless game: it starts the game on a temporary save, turns
 * design units into screen pixels and feeds pointers and keys to the stage. Touching a thing by
 * name looks for its nodes, asks the stage's hit test where one can be reached, and taps near the
 * middle of those points. tap and swipe run frames between down and up, and waitUntil runs them
 * until a condition holds. Callbacks set at launch gather ended animations and unintended faults;
 * beginAction empties the former, while the faults outlast a relaunch.
 */
#include "walk/Player.h"

#include "common/Files.h"

#include "data/Data.h"
#include "data/Scenes.h"
#include "platform/Log.h"
#include "scene/Clickable.h"
#include "scene/DrawerLike.h"

namespace walk {

using namespace mox;

namespace {

void collectShown(const Node& node, std::vector<const Node*>& into)
{
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!node.visible)
        return;
    into.push_back(&node);
    for (const NodePtr& child : node.children())
        collectShown(*child, into);
}

// Tells whether an object of the current level would take the point for itself. With no level
// running the answer is false.
bool insideTapCircle(Point point)
{
    return game().currLevel && std::ranges::any_of(game().currLevel->objectsPool(), [&](const auto& object) {
        const auto* area = dynamic_cast<const Clickable*>(object.get());
        const auto* drawer = dynamic_cast<const DrawerLike*>(object.get());
        return (area && area->takes(point)) || (drawer && drawer->takes(point));
    });
}

// The points on the screen, in design units, at which the node is the one hit.
std::vector<Point> pointsOn(const Node& node)
{
    constexpr int spacing = 6;
    platform::Stage& stage = *runtime().stage;
    const Rect screen {0, 0, double(stage.size().width), double(stage.size().height)};
    const Rect area = node.globalMatrix().map(node.bounds()).intersected(screen);
    std::vector<Point> points;
    for (int y = int(area.y); y < area.bottom(); y += spacing) {
        for (int x = int(area.x); x < area.right(); x += spacing) {
            // Comparing with the node itself leaves out the parts that something else covers.
            // Samples sit at pixel centres, 6 pixels apart, so an area 20 pixels wide from x = 0
            // is tried at 0.5, 6.5, 12.5 and 18.5.
            if (const Point pixel {x + 0.5, y + 0.5}; stage.hitTest(pixel) == &node)
                points.push_back(view().globalToLocal(pixel));
        }
    }
    return points;
}

// A person aims for the middle, where the thing will still be a frame later.
Point middleOf(const std::vector<Point>& points)
{
    Point mean;
    for (const Point point : points)
        mean = mean + point * (1.0 / double(points.size()));
    // The mean may fall in a hole or on a covered part, so the nearest point known to hit is
    // taken: for x = 0, 6 and 30 the mean is 12 and the result 6. The list must not be empty.
    return std::ranges::min(points, {}, [&](Point point) { return (point - mean).length(); });
}

// The real folder of assets, but for the named files, which hold nothing a loader can read: links to all the rest.
void mirrorWithSpoiltFiles(const std::filesystem::path& real, const std::vector<std::string>& spoilt,
    const std::filesystem::path& mirror, const std::filesystem::path& inside = {})
{
    std::filesystem::create_directories(mirror / inside);
    for (const auto& entry : std::filesystem::directory_iterator(real / inside)) {
        const std::filesystem::path relative = inside / entry.path().filename();
        // The slash keeps a folder "art" from matching a file under "artwork". For
        // "assets/art/46.bundle", the folders assets and assets/art are made for real, and their
        // other entries become links.
        const auto isUnder = [&](const std::string& file) { return file.starts_with(relative.string() + "/"); };
        if (std::ranges::find(spoilt, relative.string()) != spoilt.end())
            studio::writeFile(mirror / relative, platform::Bytes {'s', 'p', 'o', 'i', 'l', 't'});
        else if (std::ranges::any_of(spoilt, isUnder))
            mirrorWithSpoiltFiles(real, spoilt, mirror, relative);
        else
            std::filesystem::create_symlink(entry.path(), mirror / relative);
    }
}

} // namespace

std::vector<const Node*> shownNodes()
{
    std::vector<const Node*> nodes;
    collectShown(*runtime().stage, nodes);
    return nodes;
}

// The assets and save values must be settled before launch, which hands them to the host and the
// store. try_emplace lets values given by the setup win over those that a slot implies. With slot
// 0 the player is left where the launch ends; otherwise the level is chosen and its loading waited
// for.
Player::Player(Setup setup)
    : settings(std::move(setup))
{
    if (!settings.unreadable.empty()) {
        mirrorWithSpoiltFiles(settings.folderOfAssets, settings.unreadable, spoiltAssets.path());
        settings.folderOfAssets = spoiltAssets.path();
    }
    if (settings.slot > 0) {
        settings.save.try_emplace("noTutorial", true);
        settings.save.try_emplace("levelopened", settings.slot);
    }
    launch(true);
    if (settings.slot == 0)
        return;
    game().menu->chooseLevel(settings.slot);
    waitUntil([] { return !game().loading(); });
}

void Player::launch(bool firstTime)
{
    headless = std::make_unique<platform::HeadlessHost>(
        platform::Host::Settings {settings.screen, settings.folderOfAssets, saveFolder.path(), settings.seed});
    // Only the first launch writes the save. A later one finds what the game itself left in the
    // same folder.
    if (firstTime && !settings.save.empty()) {
        platform::Store slot = runtime().openStore("MoxSaveData");
        platform::Store::Values values = settings.save;
        // insert keeps keys that are already there, so these are defaults: slot 3 keeps
        // levelopened at 3, not 1.
        values.insert({{"empty", false}, {"numberOfHints", 10}, {"noTutorial", false}, {"levelopened", 1},
            {"hasPromted", false}});
        for (int number = 1; number <= Data::achievementCount; ++number)
            values.try_emplace("ach" + std::to_string(number), false);
        for (const auto& [key, value] : values)
            slot.set(key, value);
        slot.flush();
    }
    headless->stage().pointerMove(pointerOf(1), {});
    // Set before the game is built, so that faults during its construction are counted too. judge
    // finds no application then and takes them as unintended.
    platform::countFaults([this](std::string_view fault) { judge(fault); });
    application = std::make_unique<Main>();
    watchingEnds = view().animationEnded.listen(
        [this](const AnimatableObject& object) { endedAnimations.emplace(object.name(), object.currAnimationType); });
    waitUntil([] {
        return std::ranges::none_of(game().children(), [](const NodePtr& node) { return node->name == "load_paw"; });
    });
}

// A fault is excused only while a level is running whose scene declares it.
void Player::judge(std::string_view fault)
{
    const SceneInfo* scene = application && game().currLevel ? sceneInfo(game().tempNumber) : nullptr;
    if (!scene || !scene->intends(fault))
        unintendedFaults.emplace_back(fault);
}

void Player::relaunch()
{
    // The game goes before the host it runs on. The save folder, the followed markers and the
    // faults stay.
    application.reset();
    headless.reset();
    fingers.clear();
    launch(false);
}

void Player::beginAction()
{
    headless->startedSounds.clear();
    endedAnimations.clear();
}

bool Player::waitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before each frame, so one that already holds costs no time. It is
    // asked again for the result, so it must bear being called twice without a frame between.
    for (int frame = 0; frame < patience && !condition(); ++frame)
        runFrames(1);
    return condition();
}

void Player::press(Point point, int finger)
{
    // The pixel position is kept because release is given no point and lifts the finger where it
    // was last pressed or moved.
    headless->stage().pointerDown(pointerOf(finger), fingers[finger] = view().globalMatrix().map(point));
}

void Player::move(Point point, int finger)
{
    headless->stage().pointerMove(pointerOf(finger), fingers[finger] = view().globalMatrix().map(point));
}

void Player::release(int finger)
{
    headless->stage().pointerUp(pointerOf(finger), fingers[finger]);
}

void Player::tap(Point point)
{
    press(point);
    // The frame lets the game see the pointer down before it goes up.
    runFrames(1);
    release();
}

void Player::swipe(Point from, Point to)
{
    constexpr int frames = 6;
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Sixths of the way, a frame each: a swipe of 600 units passes 100, 200 and so on, and
        // ends exactly on its target. One more frame at rest follows before the finger lifts.
        move(from + (to - from) * (double(frame) / frames));
        runFrames(1);
    }
    runFrames(1);
    release();
}

void Player::hitKey(int code)
{
    headless->pressKey(code);
    headless->stage().releaseKey(code);
}

// Taps the first node that can be reached at all. Points outside the level's tap areas are
// preferred, since a tap inside one may go to that object instead; if there are none, a covered
// choice is better than failing.
void Player::touchOneOf(const std::vector<const Node*>& nodes, const std::string& what)
{
    for (const Node* node : nodes) {
        const std::vector<Point> all = pointsOn(*node);
        std::vector<Point> clear = all;
        std::erase_if(clear, insideTapCircle);
        if (!all.empty())
            return tap(middleOf(clear.empty() ? all : clear));
    }
    throw Mismatch(what + " under the finger", nodes.empty() ? "none on the display" : "it covered or off the screen");
}

void Player::touchObject(const std::string& name)
{
    std::vector<const Node*> images;
    // Several objects may share a name, so all their images are candidates and touchOneOf picks
    // the first within reach.
    for (const AnimatablePtr& object : view().animatableVector) {
        if (object->name() == name)
            images.push_back(object->image.get());
    }
    if (images.empty()) {
        // A picture that is no object of the scene's, such as one that drifts across it.
        for (const Node* node : shownNodes()) {
            if (node->name == name)
                images.push_back(node);
        }
    }
    touchOneOf(images, name);
}

void Player::pushButton(const std::string& clipName)
{
    auto nodes = shownNodes();
    // The hand cursor tells a live button from a picture of the same name.
    std::erase_if(nodes, [&](const Node* node) { return !node->handCursor || node->name != clipName; });
    touchOneOf(nodes, "the button " + clipName);
}

void Player::followMarker()
{
    // The set holds weak pointers ordered by owner, so it keeps no marker alive, and a new marker
    // is not mistaken for an expired one.
    const auto fresh = [this](const auto& marker) { return !marker->isRemoved() && !followed.contains(marker); };
    const auto found = std::ranges::find_if(game().hints, fresh);
    if (found == game().hints.end())
        throw Mismatch("a hint marker to follow", "none");
    // A copy of the pointer keeps the marker alive while frames run, even if the game drops it
    // from its list.
    const std::shared_ptr<HelpSign> marker = *found;
    // Noted before the wait, so that a marker which fails to come is not tried again.
    followed.insert(marker);
    waitUntil([&] { return marker->isShown() || marker->isRemoved(); });
    if (marker->isRemoved())
        throw Mismatch("the hint marker to come", "it removed");
    if (marker->type == HelpSign::Type::Swipe)
        swipe(marker->corner + HelpSign::fingertip, marker->destination);
    else
        tap(marker->image->position() + HelpSign::fingertip);
}

platform::Store::Values Player::savedValues() const
{
    // Reads the file on disk, so a change that the game has not yet written does not show.
    return platform::Store::parse(platform::readFile(saveFolder.path() / "MoxSaveData"));
}

} // namespace walk
