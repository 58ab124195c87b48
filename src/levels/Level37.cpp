#include "levels/Level.h"

namespace mox {

namespace {

// The playroom circus: Mox balances a tower on his head, and it only stands in one order. The book is the flat
// base, the glass wants a flat book under it, the bun closes the glass like a lid, the pencil sticks upright in the
// bun, and the star crowns the pencil. Every clip stands at the same point; each carries its own place.
class Level37 : public Level {
    static constexpr int starDelay = 4000;

    void setBackground() override { addImage("Lvl37_Fon", {401.5, 373}); }

    void setObjects() override
    {
        // He holds each animation's last frame, so the tower stays on him from one to the next.
        mox = addAnimated("Lvl37_Mox", Held | Restarts);
        star = addAnimated("Lvl37_star", Tappable);
        bun = addAnimated("Lvl37_Bun", Tappable);
        book = addAnimated("Lvl37_book", Tappable);
        pen = addAnimated("Lvl37_pen");
        penClickable = addTapArea("pen clickable", {999, 744}, 85);
        glass = addAnimated("Lvl37_glass", Tappable);

        onTap(book, [this] { takeBook(); });
        onTap(glass, [this] { takeGlass(); });
        onTap(bun, [this] { takeBun(); });
        onTap(penClickable, [this] { takePen(); });
        onTap(star, [this] { takeStar(); });
    }

    void showMarkers() override
    {
        static constexpr std::array<Point, 5> nextThing {
            {{361, 710}, {357, 116}, {1080, 380}, {986, 740}, {795, 261.5}}};
        tapHint(nextThing.at(std::min<std::size_t>(progress, nextThing.size() - 1)));
    }

    // Mox catches the thing on his tower; the thing itself is gone from the floor in the same moment.
    void stack(const Animated& thing, std::string_view animation)
    {
        ++progress;
        busy = true;
        thing->removeSelf();
        play(mox, animation, [this] { busy = false; });
    }

    // The first step of the wrong order is taken all the same: only one tap leads on from here, and it topples.
    void goAwry(const Animated& thing, std::string_view animation)
    {
        goingAwry = hintsHeld = true;
        stack(thing, animation);
    }

    // The tower comes down while it is being built. A tumble that begins on a bare head leaves the scene open
    // until it has ended.
    void topple(const Animated& thing, std::string_view animation, bool freezeAtOnce)
    {
        busy = true;
        if (freezeAtOnce)
            beginFailure();
        thing->removeSelf();
        sounds().stopMusic();
        play(mox, animation, [this] { setFail(); });
    }

    void takeBook()
    {
        if (busy)
            return;
        if (progress == 0)
            stack(book, "bookon");
        else if (goingAwry && progress == 1)
            topple(book, "glassbookfail", true); // The glass came first.
    }

    void takeGlass()
    {
        if (busy)
            return;
        if (progress == 1)
            stack(glass, "glasson");
        else if (progress == 0)
            goAwry(glass, "glassfirst");
        else if (goingAwry && progress == 2) { // The book, then the bun.
            progress = 3;
            topple(glass, "bookbunglassfail", true);
        }
    }

    void takeBun()
    {
        if (busy)
            return;
        if (progress == 2)
            stack(bun, "bunon");
        else if (progress == 0) {
            progress = 1;
            topple(bun, "bunfail", false);
        } else if (progress == 1 && !goingAwry)
            goAwry(bun, "bookbun");
    }

    void takePen()
    {
        if (busy)
            return;
        if (progress == 3 || progress == 0)
            penClickable->removeSelf();
        if (progress == 3)
            stack(pen, "penon");
        else if (progress == 0) {
            progress = 1;
            topple(pen, "penfail", false);
        } else
            play(pen, "clicked");
    }

    void takeStar()
    {
        if (busy || progress != 4)
            return;
        beginWin();
        unlockAchievement(19);
        ++progress;
        busy = true;
        star->removeSelf();
        play(mox, "win", [this] { setWinTimer(starDelay); });
    }

    Animated mox, star, bun, book, pen, glass;
    TapArea penClickable;

    unsigned progress = 0; // How many things Mox has taken, in whatever order; also the hint stage.
    bool busy = false; // Mox is catching something, and every thing's report is ignored.
    bool goingAwry = false; // A wrong start that has not toppled yet; no hint helps then.
};

const Registered<Level37> registered({.content = 37, .emblems = {{19}}});

} // namespace

} // namespace mox
