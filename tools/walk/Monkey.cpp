/*
 * Drives the game with weighted random taps, swipes, keys and changes of focus, and throws a
 * Mismatch once a rule is broken. letMonkeyPlay builds a monkey on the player's running game,
 * calls act as often as asked, then finish. The draws start from the setup's seed, so the same
 * seed gives the same sequence of draws. The last save read is carried from one action to the
 * next, which lets check compare progress.
 */
#include "walk/Monkey.h"

#include "walk/Facts.h"

namespace walk {

using namespace mox;

namespace {

class Monkey {
public:
    explicit Monkey(Player& hands)
        : player(hands)
        , random(hands.setup().seed)
        , lastSave(hands.savedValues())
    {
    }

    void act()
    {
        const double choice = random.next();
        // Without focus, 60% of draws give it back; the rest start at 0.6 and so fall through to
        // taps and swipes, never to the back key or a hint.
        if (!focused ? choice < 0.6 : choice < 0.02)
            switchFocus();
        else if (choice < 0.03)
            player.hitKey(platform::keys::back);
        else if (choice < 0.10)
            player.tap(onSomething(true));
        else if (choice < 0.30)
            doWhatAHintSays();
        else if (choice < 0.65)
            player.tap(onSomething(false));
        else if (choice < 0.82)
            player.tap(anywhere());
        else if (choice < 0.96 || !player.setup().touch)
            swipeFrom(onSomething(false));
        else
            twoFingers();
        // The cube favours short pauses: a draw of 0.5 runs 11 frames, one of 0.9 runs 65.
        player.runFrames(int(std::pow(random.next(), 3) * 90));
        if (player.host().closed) {
            player.relaunch();
            // The new game has not been told of any loss of focus, so the flag must start over
            // with it.
            focused = true;
        }
        check();
    }

    void finish()
    {
        if (!focused)
            switchFocus();
        if (!player.waitUntil([] { return !isShown("load_paw"); }))
            throw Mismatch("the paw to come down", "it left up");
    }

private:
    Point anywhere() { return {random.between(-50, 1800), random.between(-20, 790)}; }

    Point onSomething(bool button)
    {
        auto nodes = shownNodes();
        std::erase_if(nodes, [&](const Node* node) { return node->name.empty() || node->handCursor != button; });
        if (nodes.empty())
            return anywhere();
        const Node& node = *nodes[std::size_t(random.next() * double(nodes.size()))];
        const Rect box = node.globalMatrix().map(node.bounds());
        // The box is in screen pixels, but the player's input calls take design units. Staying
        // within the middle 60% of the box keeps clear of its edges.
        return view().globalToLocal(
            {box.x + box.width * random.between(0.2, 0.8), box.y + box.height * random.between(0.2, 0.8)});
    }

    // Without this a monkey would hardly ever get far enough to see an ending.
    void doWhatAHintSays()
    {
        try {
            if (isShown("hint_butt"))
                player.pushButton("hint_butt");
            player.followMarker();
        } catch (const Mismatch&) {
            player.tap(onSomething(true));
        }
    }

    void swipeFrom(Point from)
    {
        player.swipe(from, from + Point {random.between(-400, 400), random.between(-400, 400)});
    }

    void twoFingers()
    {
        for (const int finger : {1, 2})
            player.press(onSomething(false), finger);
        player.runFrames(int(random.between(0, 40)));
        for (const int finger : {2, 1})
            player.release(finger);
    }

    void switchFocus()
    {
        focused = !focused;
        (focused ? runtime().stage->focusReturned : runtime().stage->focusLost).emit();
    }

    void check()
    {
        if (game().menu->background && game().menu->failAnimation)
            throw Mismatch("one end screen", "both");
        if (isShown("load_paw") && !game().loading() && !game().inScene())
            throw Mismatch("no paw over a menu", "one");
        const auto save = player.savedValues();
        for (const auto& [key, before] : lastSave) {
            // A key that vanishes fails, numberOfHints included, but only that one may go down.
            // New keys pass.
            if (!save.contains(key) || (key != "numberOfHints" && save.at(key) < before))
                throw Mismatch("progress never to be lowered", key + " lowered");
        }
        lastSave = save;
    }

    Player& player;
    platform::Random random;
    platform::Store::Values lastSave;
    bool focused = true;
};

} // namespace

void letMonkeyPlay(Player& player, int actions)
{
    Monkey monkey(player);
    for (; actions > 0; --actions)
        monkey.act();
    monkey.finish();
}

} // namespace walk
