#pragma once

#include "data/Data.h"
#include "levels/Register.h"
#include "scene/AnimatableObject.h"
#include "scene/Clickable.h"
#include "scene/DrawerLike.h"
#include "scene/HelpSign.h"
#include "scene/LoopedImage.h"
#include "scene/MouseFollowingObject.h"
#include "scene/SwipeManager.h"
#include "shell/Services.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

namespace mox {

// All that scene scripts share, so that a script is only its story. See docs/adding-a-scene.md.
//
// The scene owns whatever its add... functions make until it is removed; the script keeps what it needs to touch
// again. A removed object does nothing, whatever it is asked.
class Level : public ILevel {
public:
    void setUp() override;
    void soundsStarted() final;
    void pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption) final;
    void swiped(SwipeManager&) final;
    const Markup& levelXML() const final { return Data::level(content()); }
    ObjectsPool& objectsPool() final { return pool; }
    void makeUI() final;
    void showHint() override;
    void deleteObjects() final;
    void leave() final;

    // The registration hands the scene what it is.
    void declare(const SceneInfo& own) { info = &own; }
    int content() const { return info->content; }

    enum Trait : unsigned {
        Plain = 0,
        Tappable = 1, // A tap plays "clicked".
        Held = 2, // Stays on an animation's last frame.
        RandomIdles = 4,
        Untouchable = 8, // The pointer passes through.
        TapsRepeat = 16, // A tap is taken while "clicked" still plays.
        Restarts = 32, // Setting the current animation again starts it over.
    };

protected:
    using Animated = std::shared_ptr<AnimatableObject>;
    using Drawer = std::shared_ptr<DrawerLike>;
    using TapArea = std::shared_ptr<Clickable>;
    using SwipeArea = std::shared_ptr<SwipeManager>;
    using DragObject = std::shared_ptr<MouseFollowingObject>;
    using MovingImage = std::shared_ptr<LoopedImage>;
    using Toggled = std::function<void(bool nowOpen)>;
    using Dropped = std::function<void(bool onGoal)>;

    // A timer, tween or listener of the scene's. It runs on if this is dropped, and never outlives deleteObjects.
    struct Task {
        void cancel() const;

        std::weak_ptr<Subscription> subscription;
    };

    // A hint marker of a stage. Delays are in units of 2800 ms. Given a thing in place of a point, it shows the
    // middle of the thing's circle.
    struct Marker {
        static Marker tap(Point at, double delay = 0) { return {HelpSign::Type::Tap, at, {}, delay}; }
        static Marker tap(const TapArea& area, double delay = 0) { return tap(area->area().centre, delay); }
        static Marker tap(const Drawer& drawer, double delay = 0) { return tap(drawer->tapArea().centre, delay); }
        static Marker hold(Point at, double delay = 0) { return {HelpSign::Type::Hold, at, {}, delay}; }
        static Marker swipe(Point from, Point to, double delay = 0) { return {HelpSign::Type::Swipe, from, to, delay}; }

        HelpSign::Type type;
        Point at;
        Point to;
        double delay = 0;
    };

    // A step of the puzzle on the hint ladder, and what shows how to take it.
    struct Rung {
        bool taken;
        Marker marker;
    };

    // The story. setUp calls the first two, adds the in-level bar, and then calls begin.
    virtual void setBackground() = 0;
    virtual void setObjects() = 0;
    virtual void begin() { }
    // Once the scene's music and loops have begun (which stops whatever played before them), for a sound that is to
    // be heard over them.
    virtual void afterSoundStart() { }
    // The markers of the current hint stage.
    virtual void showMarkers() = 0;

    // Building. Within a layer, what is added later lies on top.
    Animated addAnimated(const std::string& name, unsigned traits = Plain, const NodePtr& layer = view().mainLayer);
    Drawer addDrawer(
        const std::string& name, Point origin, Circle tapArea = {}, const NodePtr& layer = view().mainLayer);
    TapArea addTapArea(const std::string& name, Point centre, double radius);
    SwipeArea addSwipeArea(const std::shared_ptr<SwipeTarget>&, Direction, Point centre, double radius);
    DragObject addDragObject(const std::string& name, Circle grabArea, Point goal);
    MovingImage addMovingImage(const std::string& name, Point start, Point speed, double limit, const NodePtr& layer);
    // A picture without a description. It plays on its own timeline.
    platform::Clip* addImage(const std::string& name, Point at, const NodePtr& layer = view().backLayer);
    // A picture that plays once in an object's place, for a moment that none of the object's own animations draws. The
    // object goes on playing, unseen, until `endStandIn` shows it again in the picture's place.
    platform::Clip* standIn(const Animated& object, const std::string& picture);
    static void endStandIn(const Animated& object, platform::Clip& picture);
    // Frames of a picture's own timeline, for the looks and answers that a scene sends it through.
    using Span = platform::Clip::Span;
    // The loop that the still frame of one of an object's animations draws with a playhead of its own, which a scene
    // can send through the looks and answers drawn in it while the object rests on that frame.
    static platform::Clip& loopOf(const Animated& object, std::string_view animation)
    {
        return object->image->inner(loopName(object, animation));
    }
    static bool hasLoop(const Animated& object, std::string_view animation)
    {
        return object->image->holdsInner(loopName(object, animation));
    }
    static platform::Clip& idleLoop(const Animated& object) { return loopOf(object, "idle"); }
    // The same for whichever animation plays now.
    static platform::Clip& liveLoop(const Animated& object) { return loopOf(object, object->currAnimationType); }
    // The same, drawn once into a bitmap of the clip's size (or the given one) from the clip's origin on.
    void addRasterised(const std::string& name, Point at, const NodePtr& layer = view().backLayer,
        platform::Colour ground = platform::white, platform::Size = {});
    // Any other node, such as a built-in clip or a veil.
    Node* addNode(const NodePtr&, const NodePtr& layer);
    // Takes down all that the scene has built, pictures and objects, so that another room can be built in its place.
    // Timers run on.
    void clearRoom();

    // Reports. A handler is bound to the object, replaces its earlier one, and arms what its report needs: taps
    // (and a drawer's toggles) are reported from then on, while the object takes them.
    void onTap(const Animated&, Action);
    void onTap(const TapArea&, Action);
    void onTap(const DragObject&, Action); // The grab.
    void onToggle(const Drawer&, Toggled);
    void onSwipe(const SwipeArea&, Action);
    void onDrop(const DragObject&, Dropped);
    void onLoopEnd(const MovingImage&, Action); // Each jump back to its start.
    // A name is no handle: what a name would bind, the object binds.
    template<std::size_t N, typename Handler> void onTap(const char (&)[N], Handler) = delete;
    template<std::size_t N, typename Handler> void onToggle(const char (&)[N], Handler) = delete;

    // Stops or resumes the reports of its taps or toggles; its taps go on playing "clicked" or toggling it.
    static void disarm(const Animated& object) { object->clickTriggerCocked = false; }
    static void disarm(const Drawer& drawer) { drawer->clickTriggerCocked = false; }
    static void arm(const Animated& object) { object->clickTriggerCocked = true; }
    static void arm(const Drawer& drawer) { drawer->clickTriggerCocked = true; }

    // Whether the player's taps (or swipes) reach it at all. A removed area cannot take them again.
    static void takeTaps(const Animated& object, bool on) { object->setClickable(on); }
    static void takeTaps(const Drawer& drawer, bool on) { drawer->setClickable(on); }
    static void takeTaps(const TapArea&, bool on);
    static void takeTaps(const SwipeArea&, bool on);

    // Sets an animation; Held makes this and later ones stay on their last frame. With a handler, that runs once
    // when this animation ends, or the one that takes its place.
    void play(const Animated&, std::string_view animation, unsigned traits = Plain);
    void play(const Animated&, std::string_view animation, Action whenEnded);
    void play(const Animated&, std::string_view animation, unsigned traits, Action whenEnded);
    // Once, at the end of what plays now, or of what takes its place.
    void whenEnds(const Animated&, Action);
    static void hold(const Animated& object, bool held = true) { object->holdAnimationEnd = held; }
    static void moveToTop(const Animated& object, const NodePtr& layer) { layer->addChild(object->image); }

    Task after(int milliseconds, Action);
    Task every(int milliseconds, Action);
    Task afterFrames(int displayFrames, Action);
    Task everyFrame(Action);
    Task tween(platform::Tween);
    Task listen(Node&, Pointer kind, std::function<void(PointerEvent&)>);

    // Markers; delays are in units of 2800 ms.
    static void show(const Marker&);
    static void tapHint(Point at, double delay = 0) { show(Marker::tap(at, delay)); }
    template<typename Target> static void tapHint(const Target& target) { show(Marker::tap(target)); }
    static void holdHint(Point at, double delay = 0) { show(Marker::hold(at, delay)); }
    static void swipeHint(Point from, Point to, double delay = 0) { show(Marker::swipe(from, to, delay)); }
    // Shows the marker of the first step not yet taken, or of the last one.
    static void climb(std::initializer_list<Rung>);

    // The background loop of that number, in place of the one that plays.
    static void switchLoop(unsigned loopedSound);
    void unlockAchievement(int number);

    // Deactivates every pooled object. Animated objects and drawers can be switched on again; tap, swipe and drag areas
    // are gone for good.
    void stopClicks();

    // The first ending to begin stands. From then on the scene takes no input, and the other ending's calls do nothing
    // and answer false; animations that are armed still report.
    bool secureWin() { return claim(Ending::Win); } // The in-level bar stays up until beginWin.
    bool beginWin(); // Also blocks hints and takes the in-level bar down.
    // The in-level bar goes, and hints with it, while the scene still takes taps: the outcome is certain, but what does
    // not lead to it may still be played with.
    void takeBarDown();
    bool beginFailure();
    bool won() const { return ending == Ending::Win; }
    bool failed() const { return ending == Ending::Failure; }
    bool decided() const { return ending != Ending::None; }
    // Each begins its ending if that has not happened yet, and opens its screen after the delay.
    void setWinTimer(int delay = Data::winDelay);
    void setFail(int delay = 1200);
    // Opens the win screen.
    virtual void preWin();
    // The win: what the clip now draws in their place is removed, its animation plays and holds, and the win screen
    // follows its end after the delay.
    void finale(const Animated& clip, std::string_view animation, std::initializer_list<Animated> drawnInIt = {},
        int winDelay = Data::winDelay);

    // A second paw, under which the scene plays its opening, until realStart.
    void addVeil();
    void realStart();

    int hintProgress = 0;
    bool noHint = false; // One flag for the scene's own blocks and the pause after a hint, whose end clears it.
    bool hintsHeld = false; // A block over a span of the scene's own, which the end of a hint pause leaves alone.

private:
    enum class Ending { None, Win, Failure };

    // As the baker names the loop behind a live frame.
    static std::string loopName(const Animated& object, std::string_view animation)
    {
        return object->image->name + "/" + std::string(animation);
    }

    // What a pooled object's reports lead to.
    struct Handlers {
        std::function<void(bool)> byClick;
        std::function<void(bool)> other;
        bool otherOnce = false; // An armed end reports once.
    };

    bool claim(Ending);
    void fail();
    void addHintPause();
    void stopHintPause() { noHint = false; }
    void takeVeilDown();
    void dispatch(std::function<void(bool)>, bool thirdOption);
    void dropRemoved();
    Task keep(Subscription);
    Action guarded(Action);
    template<typename T> std::shared_ptr<T> own(std::shared_ptr<T>);

    const SceneInfo* info = nullptr;
    std::map<const ITriggerItchy*, Handlers> handlers;
    std::map<const ITriggerItchy*, Action> swipeHandlers;
    ObjectsPool pool;
    ObjectsPool unpooled;
    std::vector<NodePtr> pictures;
    std::vector<std::shared_ptr<Subscription>> tasks;
    Task hintTimer, lastWinTimer, failTimer;
    ClipPtr veil;
    Ending ending = Ending::None;
    bool screenOpened = false;
    bool left = false;
};

} // namespace mox
