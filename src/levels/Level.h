#pragma once

#include "data/Data.h"
#include "levels/Register.h"
#include "scene/AnimatableObject.h"
#include "scene/DrawerLike.h"
#include "scene/LoopedImage.h"
#include "scene/MouseFollowingObject.h"
#include "scene/SwipeManager.h"
#include "shell/Game.h"

namespace mox {

// All that scene scripts share, so that a script is only its story. See docs/adding-a-scene.md.
//
// The scene owns whatever its add... functions make: the plain pointers they return stay good for the scene's whole
// life, and an object that has been removed just does nothing.
class Level : public ILevel {
public:
    void setUp() override;
    void pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption) final;
    const Markup& levelXML() const final { return Data::level(game().tempNumber); }
    ObjectsPool& objectsPool() final { return pool; }
    void makeUI() final { game().menu->addOnscreenUI(); }
    void showHint() override;
    void deleteObjects() final;
    void leave() final;

    enum Trait : unsigned {
        Plain = 0,
        Tappable = 1, // A tap plays "clicked".
        ReportsTaps = 2,
        ReportsEnd = 4, // Of the next animation that ends.
        Held = 8, // Stays on an animation's last frame.
        RandomIdles = 16,
        Untouchable = 32, // The pointer passes through.
    };

protected:
    // A timer, tween or listener of the scene's. It runs on if this is dropped, and never outlives deleteObjects.
    struct Task {
        void cancel() const;

        std::weak_ptr<Subscription> subscription;
    };

    // The story. setUp calls the first two, adds the in-level bar, and then calls begin.
    virtual void setBackground() = 0;
    virtual void setObjects() = 0;
    virtual void begin() { }
    // The markers of the current hint stage.
    virtual void showMarkers() = 0;

    // Building. Within a layer, what is added later lies on top.
    AnimatableObject* addAnimated(
        const std::string& name, unsigned traits = Plain, const NodePtr& layer = view().mainLayer);
    DrawerLike* addDrawer(const std::string& name, Point origin, Circle tapArea = {}, unsigned traits = Plain,
        const NodePtr& layer = view().mainLayer);
    Clickable* addTapArea(const std::string& name, Point centre, double radius);
    SwipeManager* addSwipeArea(SwipeTarget* target, Direction, Point centre, double radius);
    MouseFollowingObject* addDragObject(const std::string& name, Circle grabArea, Point goal);
    LoopedImage* addMovingImage(const std::string& name, Point start, Point speed, double limit, const NodePtr& layer);
    // A picture without a description. It plays on its own timeline.
    platform::Clip* addImage(const std::string& name, Point at, const NodePtr& layer = view().backLayer);
    // The same, drawn once into a bitmap of the clip's size (or the given one) from the clip's origin on.
    void addRasterised(const std::string& name, Point at, const NodePtr& layer = view().backLayer,
        platform::Colour ground = platform::white, platform::Size = {});
    // Any other node, such as a built-in clip or a veil.
    Node* addNode(NodePtr, const NodePtr& layer);

    // Reports, by the reporter's name. A name's handler replaces its earlier one; reports without one are ignored.
    void onTap(const std::string& name, Action); // Also a swipe or a grab.
    void onEnd(const std::string& name, Action); // Of an armed animation, or of a moving image's run.
    void onToggle(const std::string& name, std::function<void(bool nowOpen)>);
    void onDrop(const std::string& name, std::function<void(bool onGoal)>);

    // Sets an animation; of the traits, Held and ReportsEnd count, and are only ever switched on.
    static void play(AnimatableObject*, std::string_view animation, unsigned traits = Plain);
    // Switches both Tappable and ReportsTaps.
    static void takeTaps(AnimatableObject*, bool);
    static void moveToTop(AnimatableObject* object, const NodePtr& layer) { layer->addChild(object->image); }

    Task after(int milliseconds, Action);
    Task every(int milliseconds, Action);
    Task afterFrames(int displayFrames, Action);
    Task everyFrame(Action);
    Task tween(platform::Tween);
    Task listen(Node&, Pointer kind, std::function<void(PointerEvent&)>);

    // Delays are in units of 2800 ms.
    static std::shared_ptr<HelpSign> tapHint(Point at, double delay = 0)
    {
        return HelpSign::create(HelpSign::Type::Tap, at, delay);
    }
    static void holdHint(Point at, double delay = 0) { HelpSign::create(HelpSign::Type::Hold, at, delay); }
    static void swipeHint(Point from, Point to, double delay = 0)
    {
        HelpSign::create(HelpSign::Type::Swipe, from, delay)->destination = to;
    }

    // Deactivates every pooled object. By itself this decides nothing: a scene may switch things on again.
    void stopClicks();

    // The first ending to begin stands. From then on the scene takes no input, and the other ending's calls do nothing
    // and answer false; animations that are armed still report.
    bool secureWin() { return claim(Ending::Win); } // The in-level bar stays up until beginWin.
    bool beginWin(); // Also blocks hints and takes the in-level bar down.
    bool beginFailure();
    bool won() const { return ending == Ending::Win; }
    bool failed() const { return ending == Ending::Failure; }
    bool decided() const { return ending != Ending::None; }
    // Each begins its ending if that has not happened yet, and opens its screen after the delay.
    void setWinTimer(int delay = Data::winDelay);
    void setFail(int delay = 1200);
    // Opens the win screen.
    virtual void preWin();

    // A second paw, under which the scene plays its opening, until realStart.
    void addVeil() { veil = game().makePaw(); }
    void realStart();

    int hintProgress = 0;
    bool noHint = false; // One flag for the scene's own blocks and the pause after a hint, whose end clears it.

private:
    enum class Ending { None, Win, Failure };

    bool claim(Ending);
    void fail();
    void addHintPause();
    void stopHintPause() { noHint = false; }
    void takeVeilDown();
    Task keep(Subscription);
    Action guarded(Action);
    template<typename T> T* own(std::shared_ptr<T>);

    std::map<std::pair<std::string, bool>, std::function<void(bool)>> handlers;
    ObjectsPool pool;
    ObjectsPool unpooled;
    std::vector<NodePtr> pictures;
    std::vector<std::shared_ptr<void>> owned;
    std::vector<std::shared_ptr<Subscription>> tasks;
    Task hintTimer, lastWinTimer, failTimer;
    ClipPtr veil;
    Ending ending = Ending::None;
    bool screenOpened = false;
    bool left = false;
};

} // namespace mox
