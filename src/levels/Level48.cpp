#include "levels/SpecialLevel.h"

namespace mox {

namespace {

// The robot's fifth test: the shell game. Three upturned bowls on the podium, the fish shown under the right-hand one,
// a mix, and a pick. Every pick comes up empty, for a clip inside that bowl snatches the fish up as the bowls settle;
// only while they scuttle about does it flap loose under the rim. A swat at that bowl then knocks it over, fish and
// all.
class Level48 : public SpecialLevel {
public:
    Level48()
        : SpecialLevel({.prefix = "SpecLvl5", .backgroundAt = {-252, -200}})
    {
    }

private:
    // A turn goes round these, each begun by a report of Mox's: the countdown's, or the end of the live mix.
    enum class Step { Show, Mix, Pick, Remix };

    static constexpr int firstPause = 80; // While the robot rises.
    static constexpr int showFrames = 50;
    static constexpr int remixFrames = 50;
    static constexpr int revealFrames = 35;
    static constexpr int roundFrames = 19; // The mix goes round its steps every 19 frames.
    static constexpr int mixStart = 34;
    static constexpr Point hintAt {785, 523};

    void setProps() override
    {
        static constexpr std::array<std::pair<const char*, Point>, 3> places {
            {{"bowl", {594, 528}}, {"bowl2", {704, 523}}, {"bowl3", {804.5, 527}}}};
        for (std::size_t i = 0; i < bowls.size(); ++i) {
            bowls[i] = addTapArea(places[i].first, places[i].second, 60);
            takeTaps(bowls[i], false);
        }
        hold(mox);
        onTap(bowls[0], [this] { pick("1st"); });
        onTap(bowls[1], [this] { pick("2nd"); });
        onTap(bowls[2], [this] { step == Step::Mix ? knockOver() : pick("3rd"); });
    }

    void startPuzzle() override
    {
        pauseTime = firstPause;
        countdown = everyFrame([this] { countDown(); });
    }

    void showMarkers() override
    {
        for (const double delay : {0, 1, 2})
            tapHint(hintAt, delay);
    }

    // Counts display frames, not the animation's, so a turn keeps its pace whatever the sound does.
    void countDown()
    {
        if (pauseTime > 0 && --pauseTime == 0)
            nextStep();
    }

    void nextStep()
    {
        step = step == Step::Remix ? Step::Show : Step(int(step) + 1);
        switch (step) {
        case Step::Show:
            takeTapsOnBowls(false, false);
            playUnarmed("appear");
            pauseTime = showFrames;
            break;
        case Step::Mix:
            takeTapsOnBowls(false, true);
            play(mox, "mix", [this] { nextStep(); });
            pauseTime = 0;
            break;
        case Step::Pick:
            takeTapsOnBowls(true, true);
            playUnarmed("idle"); // A single frame: the turn waits for the pick.
            break;
        case Step::Remix:
            takeTapsOnBowls(false, false);
            playUnarmed("mix"); // Cut short by the countdown, before its end.
            pauseTime = remixFrames;
            break;
        }
    }

    // Only the countdown moves the turn on from these: left armed, the animation's end would move it on as well.
    void playUnarmed(std::string_view animation)
    {
        play(mox, animation);
        mox->animationTriggerCocked = false;
    }

    void takeTapsOnBowls(bool leftTwo, bool right)
    {
        takeTaps(bowls[0], leftTwo);
        takeTaps(bowls[1], leftTwo);
        takeTaps(bowls[2], right);
    }

    void pick(std::string_view reveal)
    {
        takeTapsOnBowls(false, false);
        playUnarmed(reveal);
        pauseTime = revealFrames;
    }

    // The tumble goes on from the very step of the mix at which the swat came, so the bowls do not jump.
    void knockOver()
    {
        countdown.cancel();
        sounds().fadeSoundsAway();
        const int round = (mox->currFrame - mixStart) % roundFrames + 1;
        play(mox, "prewin", [this] { playEnding("win"); });
        mox->currFrame += round;
        mox->image->gotoAndStop(mox->currFrame);
        beginWin();
    }

    std::array<TapArea, 3> bowls;
    Task countdown;
    Step step = Step::Remix; // So that the first report begins a turn.
    int pauseTime = 0; // Display frames until the countdown reports; none while it waits.
};

const Registered<Level48> registered(SpecialLevel::declaration(48));

} // namespace

} // namespace mox
