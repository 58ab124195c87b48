/*
 * Bakes short recipes and checks the sound that comes out, both as it was made and as it is heard
 * back from the stored file. The fixture writes a recipe, and where needed a score, into its
 * project before the bake reads them. The tests then look at level, length, seam, stereo width and
 * the written files, and end with recipes that must be refused. A sound has the same index in the
 * list of made sounds and in the list of stored ones.
 */
#include "sound/BakedSounds.h"
#include "studio/Workshop.h"

using namespace studio;

namespace {

// Each bake overwrites the recipe of the one before it, so a test may bake several times in the
// same project.
struct Recipe : Workshop {
    BakedSounds bake(const std::string& recipes) const
    {
        write("assets/sounds/5lvl/sounds.recipe", recipes);
        return {project, "5lvl"};
    }

    // At 120 beats a minute a bar of four beats lasts 2 s, so the first voice's two bars make 4 s.
    // The second voice must fill the same two bars for the score to be accepted.
    void writeScore(const std::string& secondVoice) const
    {
        write("assets/sounds/5lvl/tune.abc",
            "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\nCDEF|G2z2|\nV:2\n" + secondVoice + "\n");
    }
};

TEST_F(Recipe, AnEffectIsLevelledAndBeginsAfterItsLeadIn)
{
    // The gain of -40 must leave no trace in the result, since levelling brings the sound to its
    // target whatever the layer's own volume.
    const auto baked = bake("effect iron\n  tone freq=1000 len=1 gain=-40");
    const Samples& samples = baked.sounds[0].track.sides[0];
    const auto firstSound = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    // The tolerance is a fifth of one turn of the tone, which leaves room for samples at the start
    // that are zero or nearly so.
    EXPECT_NEAR(secondsOf(firstSound - samples.begin()), 0.04, 0.0002);
    // A 1 kHz tone on both sides is as many LUFS as its peak is decibels.
    EXPECT_NEAR(20 * std::log10(baked.sounds[0].track.peak()), -14, 0.5);
}

TEST_F(Recipe, ALoopHasItsExactLengthAndNoStepAtItsSeam)
{
    writeScore("C,4|G,4|");
    // Both layers of the first loop run across its end: 100.3 turns do not fit into one second,
    // and the thud begins only 0.1 s before the wrap. The music takes its 4 s from the score.
    const auto baked = bake("loop a length=1\n  tone freq=100.3\n  thud at=.9\nmusic b\n  score tune.abc");
    EXPECT_EQ(baked.sounds[0].track.size(), samplesIn(1));
    EXPECT_EQ(baked.sounds[1].track.size(), samplesIn(4));
    for (const MasteredSound& sound : baked.sounds) {
        const Samples& samples = sound.track.sides[0];
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        // The step from the last sample back to the first may be no larger than the steepest step
        // inside the loop, so the limit adapts to the sound itself.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    }
}

TEST_F(Recipe, MasteringHoldsTheCeilingAndTheMiddleLineAndWidensABed)
{
    // A square of a tenth of a turn a second holds one side of the line for the whole sound.
    const auto baked = bake("effect iron trim=20\n  noise\neffect toy\n  tone freq=300 len=.5\n"
                            "  tone freq=.1 wave=square len=.5 gain=-6\n"
                            "loop lvl5_machineloop_1 length=1\n  tone freq=300\n  tone freq=.1 wave=square gain=-6");
    EXPECT_NO_THROW(baked.refuseFaults());
    const Listening& loud = baked.stored[0].listening;
    EXPECT_LE(loud.truePeak, bounds::truePeak);
    // The trim of 20 drives the noise against the ceiling. Being within 3 dB of it shows that the
    // peak was held there and that the sound was not merely turned down.
    EXPECT_GT(loud.truePeak, bounds::truePeak - 3);
    for (const std::size_t i : {1, 2})
        EXPECT_LT(baked.stored[i].listening.dc, bounds::dc) << baked.sounds[i].id;
    // One noise is one source; a noise that fills a loop is a room.
    EXPECT_NEAR(loud.correlation, 1, 1e-3);
    // The two beds differ only in width=0, which must turn the widening off and leave both sides
    // alike.
    const auto bed = bake("loop lvl5_machineloop_1 length=1\n  noise colour=pink\n"
                          "loop lvl5_machineloop_2 length=1\n  noise colour=pink width=0");
    EXPECT_LT(std::abs(bed.stored[0].listening.correlation), 0.2);
    EXPECT_NEAR(bed.stored[1].listening.correlation, 1, 1e-3);
}

TEST_F(Recipe, ALoopFileComesBackFromTheGamesDecoderWithoutATick)
{
    // A tone of 1000.5 turns a second ends its one second half a turn out, so a plain cut would
    // not meet its own beginning at the wrap.
    write("assets/sounds/6lvl/sounds.recipe", "loop loop1 length=1\n  tone freq=1000.5 gain=-6\n  noise gain=-30");
    const BakedSounds baked(project, "6lvl");
    const auto& [file, heard, listening] = baked.stored[0];
    ASSERT_TRUE(file.isMp3);
    // The comparison below indexes both tracks up to the last sample, so a wrong length has to
    // stop the test here.
    ASSERT_EQ(heard.size(), samplesIn(1));
    EXPECT_LT(listening.seam->click, bounds::seamClick);
    // The file holds the loop itself, not shifted by the padding that it was coded with.
    const Samples& made = baked.sounds[0].track.sides[0];
    // The first samples and the last one are where a shift or leftover padding would show.
    for (const std::size_t i : {std::size_t(0), std::size_t(3), heard.size() - 1})
        EXPECT_NEAR(heard.sides[0][i], made[i], 0.02) << i;
}

TEST_F(Recipe, FilesLieWhereTheGameLooksAndAreTheSameEveryTime)
{
    writeScore("C,4|G,4|");
    const std::string recipes = "music music\n  score tune.abc\neffect toy\n  say hello\n  splash\n  recording dog\n"
                                "loop lvl5_machineloop_1 length=.5\n  noise";
    // Two separate bakes, not one written twice, so that anything in the noise, splash or speech
    // that varied between runs would make the files differ.
    bake(recipes).write(project / "first");
    bake(recipes).write(project / "second");
    for (const std::string file : {"Music_5lvl.mp3", "toy.mp3", "lvl5_loops.loops"})
        EXPECT_TRUE(readSource(project / "first/assets/sounds/5lvl" / file)
            == readSource(project / "second/assets/sounds/5lvl" / file))
            << file;
    EXPECT_EQ(platform::measureMp3(readSource(project / "first/assets/sounds/5lvl/Music_5lvl.mp3")), samplesIn(4));
}

TEST_F(Recipe, BadWorkIsRefusedWithItsFileAndLine)
{
    const std::tuple<std::string, int, std::string> cases[] = {
        {"effect iron", 1, "is silent"},
        {"effect iron\n  noise level=0", 2, "is silent"},
        {"effect iron\n  kazoo", 2, "unknown layer"},
        {"effect iron\n  noise loudness=3", 2, "unknown \"loudness\""},
        {"effect kettle\n  noise", 1, "never loads \"kettle\""},
        {"effect iron\n  mew\neffect toy trim=-3\n  mew gain=-6", 3, "same audio"},
    };
    // Goes through the whole chain, because the refusals belong to different steps of it. The
    // first step that throws ends the case.
    const auto bakeWhole = [&](const std::string& recipes) {
        const BakedSounds baked = bake(recipes);
        baked.checkComplete();
        refuseTwins(baked.write(project));
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { bakeWhole(std::get<0>(each)); },
            refusal("sounds.recipe:" + std::to_string(std::get<1>(each)), std::get<2>(each)));

    // One bar against the first voice's two, so 2 s against 4 s.
    writeScore("C,4|");
    EXPECT_THAT([&] { bake("music music\n  score tune.abc"); }, refusal("tune.abc:10", "long"));
    // Written after the cases above, which have no music either but must be refused for their own
    // reasons.
    write("descriptions/level5.xml", "<level/>");
    EXPECT_THAT([&] { bakeWhole("effect iron\n  mew"); }, refusal("sounds.recipe:1", "no recipe for \"music\""));
}

} // namespace
