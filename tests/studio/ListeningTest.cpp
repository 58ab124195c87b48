#include "sound/BakedSounds.h"
#include "studio/Workshop.h"

using namespace studio;
using testing::HasSubstr;

namespace {

// A second of a sine on both sides, shaped by `level`.
Track sine(double frequency, double height, double phase = 0, const std::function<double(double)>& level = nullptr)
{
    Samples samples(samplesIn(1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = secondsOf(i);
        samples[i] = float(height * (level ? level(time) : 1) * std::sin(fullTurn * frequency * time + phase));
    }
    return Track::mono(samples);
}

const std::vector<double> barLines {0.25, 0.5};

TEST(Listening, ACleanLoopAndEffectPassAndMeasureAsMetersDo)
{
    const Listening loop = listen(sine(1000, fromDecibels(-20)), true, barLines);
    EXPECT_EQ(faultOf(loop), std::nullopt);
    // A 1 kHz sine on both sides is as many LUFS as its peak is dB.
    EXPECT_NEAR(loop.loudness, -20, 0.1);
    EXPECT_NEAR(loop.truePeak, -20, 0.05);
    EXPECT_NEAR(loop.correlation, 1, 1e-6);
    EXPECT_LT(loop.dc, -100);
    EXPECT_NEAR(loop.seam->jump, 0, 0.5);
    EXPECT_EQ(loop.seam->hole, 0);

    Track wide = sine(300, 0.3);
    wide.sides[1] = sine(431, 0.3).sides[0];
    const Listening effect = listen(wide, false);
    EXPECT_EQ(faultOf(effect), std::nullopt);
    EXPECT_NEAR(effect.correlation, 0, 0.05);
    EXPECT_FALSE(effect.seam);
}

TEST(Listening, EachFaultIsNamedWithItsFigure)
{
    const auto offset = [](Track track, float by) {
        for (Samples& side : track.sides)
            std::ranges::for_each(side, [by](float& sample) { sample += by; });
        return track;
    };
    // Its samples reach only 0.7, but between them the wave rises to 0.99.
    const Track clipping = sine(sampleRate / 4.0, 0.99, std::numbers::pi / 4);
    // Every bar ends on a rest, so the rest before the wrap is no jump; but it is a hole there.
    const Track rests = sine(500, 0.5, 0, [](double time) { return std::fmod(time, 0.25) < 0.05 ? 1 : 0; });
    const std::tuple<std::string, Track, bool, std::string> cases[] = {
        {"dc", offset(sine(440, 0.3), 0.01F), false, "DC offset of -40 dBFS"},
        {"clip", clipping, false, "clips: its true peak is 0"},
        {"jump", sine(500, 0.5, 0, [](double time) { return time < 0.79 ? 1 : 0.03; }), true,
            "jumps at its seam by 30"},
        {"hole", rests, true, "falls silent at its seam for 0.19 s"},
        // A quarter turn past whole turns, so that the wave steps from its crest to nothing at the wrap.
        {"click", sine(200.25, 0.5), true, "clicks at its seam"},
    };
    for (const auto& [name, track, loops, fault] : cases)
        EXPECT_THAT(faultOf(listen(track, loops, barLines)).value_or("none"), HasSubstr(fault)) << name;
    EXPECT_NEAR(listen(clipping, false).truePeak, 20 * std::log10(0.99), 0.15);
}

struct Twins : Workshop {
    std::string bake(const std::string& folder, const std::string& recipes) const
    {
        write("assets/sounds/" + folder + "/sounds.recipe", recipes);
        return BakedSounds(project, folder).write(project);
    }
};

TEST_F(Twins, ANearTwinFromAnotherSceneIsWarnedOfAndTheNearestNamed)
{
    const std::string fifth = bake("5lvl", "effect \"mox clicked\"\n  mew pitch=1.1 len=.4\neffect iron\n  thud");
    const std::string third = bake("3lvl", "effect mox_click\n  mew pitch=1.12 len=.42 gain=-3");
    const std::string warnings = refuseTwins(fifth + third);
    EXPECT_THAT(warnings, HasSubstr("3lvl/sounds.recipe:1: warning: \"mox_click\" is a near twin of \"mox clicked\""));
    EXPECT_THAT(warnings, testing::Not(HasSubstr("iron")));

    BakedSounds own(project, "3lvl");
    const Neighbour nearest = nearestOf(own.stored[0].listening, "3lvl", fifth + third);
    EXPECT_EQ(nearest.folder + " " + nearest.id, "5lvl mox clicked");
    EXPECT_LT(nearest.distance, bounds::nearTwin);
}

} // namespace
