// The synthesised sounds as the game will load them: every clip present, readable by the game's loader, audible,
// never clipping, levelled alike, with clean edges, and loops that join without a click.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

namespace {

// Loads each listed clip through the engine's file lookup and PCM decoder, turns it into samples
// from -1 to 1 and measures rate, channels, peak, loudness and length. The Kind given in kClips
// chooses the loudness target and the length limits, and whether the edges or the loop seam are
// tested. load reports a failure and returns a Sound without sides, so a caller has to check sides
// before measuring. Two further tests cover the length-only read and the seam check itself.
enum class Kind { OneShot, ToolLoop, Music };

struct Clip {
    const char* name;
    Kind kind;
};

const Clip kClips[] = {
    {"click", Kind::OneShot},         {"appearSound", Kind::OneShot},    {"disSound", Kind::OneShot},
    {"appearWindowSound", Kind::OneShot}, {"bril1", Kind::OneShot},      {"bril2", Kind::OneShot},
    {"bril3", Kind::OneShot},         {"bril4", Kind::OneShot},          {"kassaSound", Kind::OneShot},
    {"newLevelSound", Kind::OneShot}, {"winner", Kind::OneShot},         {"finalSound", Kind::OneShot},
    {"gameover", Kind::OneShot},      {"swoosh", Kind::OneShot},         {"ringBurst", Kind::OneShot},
    {"boom", Kind::OneShot},          {"cardFlip", Kind::OneShot},       {"pairFound", Kind::OneShot},
    {"liftStart", Kind::OneShot},     {"coinPickup", Kind::OneShot},     {"crystalPickup", Kind::OneShot},
    {"wrong", Kind::OneShot},         {"splash", Kind::OneShot},         {"fillUp", Kind::OneShot},
    {"photoSnap", Kind::OneShot},     {"shutter", Kind::OneShot},        {"scrub", Kind::ToolLoop},
    {"showerWater", Kind::ToolLoop},  {"towelRub", Kind::ToolLoop},      {"music", Kind::Music},
};

// gtest finds this by argument-dependent lookup and prints the clip's name in place of the
// struct's raw bytes.
void PrintTo(const Clip& clip, std::ostream* out) { *out << clip.name; }

// Dividing by this turns -32768 into exactly -1 and 32767 into just under 1.
constexpr double kFullScale = 32768.0;

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<double>> sides;  // samples per channel, -1..1

    // A Sound that failed to load has rate 0 and no sides, so the check also keeps the division
    // from running on zero.
    double seconds() const { return sides.empty() ? 0.0 : double(sides[0].size()) / rate; }
};

// Loads through the game's own loader (WAV effects, Ogg Vorbis music) from the file the game would pick.
Sound load(const std::string& name) {
    Sound sound;
    eng::Resources resources(PIROUELLE_TEST_ASSETS);
    auto file = resources.soundFile(name);
    if (!file) {
        // ADD_FAILURE rather than an ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        ADD_FAILURE() << name << ": no sound file";
        return sound;
    }
    eng::PcmSound pcm;
    std::string error;
    if (!eng::loadPcm(*file, pcm, error)) {
        ADD_FAILURE() << file->string() << ": " << error;
        return sound;
    }
    sound.rate = pcm.rate;
    sound.channels = pcm.channels;
    sound.sides.resize(pcm.channels);
    // Samples are interleaved, one per channel in each frame: in stereo, frame 1 of channel 1 is
    // at index 1 * 2 + 1 = 3.
    const std::size_t frames = pcm.samples.size() / pcm.channels;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < pcm.channels; ++c) sound.sides[c].push_back(pcm.samples[i * pcm.channels + c] / kFullScale);
    }
    return sound;
}

// The floor keeps silence finite, at -180 dB; an amplitude of 0.5 gives about -6 dB.
double toDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

double peakDb(const Sound& s) {
    double peak = 0;
    for (const auto& side : s.sides) for (double x : side) peak = std::max(peak, std::fabs(x));
    return toDb(peak);
}

// RMS of the sound's loud part: 100 ms blocks no more than 10 dB under the mean of all blocks.
double loudPartRmsDb(const std::vector<double>& x, int rate) {
    // At 44100 Hz a block is 4410 samples, and the next one starts 1102 samples later, so blocks
    // overlap by about three quarters. A sound shorter than 100 ms becomes a single block. The
    // block needs at least 4 samples, or the step would be 0 and the loop would not advance.
    const std::size_t block = std::min<std::size_t>(x.size(), rate / 10);
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= x.size(); start += block / 4) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += x[i] * x[i];
        powers.push_back(sum / block);
    }
    double mean = 0;
    for (double p : powers) mean += p / powers.size();
    double gated = 0;
    std::size_t count = 0;
    for (double p : powers) {
        // These are powers, so a tenth of the mean is 10 dB below it. This keeps pauses and fading
        // tails from pulling down the level of a short effect.
        if (p >= mean * 0.1) { gated += p; ++count; }
    }
    // Power takes a factor of 10 where amplitude takes 20; the floor 1e-18 is 1e-9 squared, so
    // silence comes out at -180 dB here as in toDb.
    return 10.0 * std::log10(std::max(gated / std::max<std::size_t>(count, 1), 1e-18));
}

// The step from the last sample back to the first, against the steps inside the file.
void expectSeamlessLoop(const Sound& s, const std::string& name) {
    for (const auto& x : s.sides) {
        std::vector<double> steps;
        for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile instead of the maximum, so a few sharp steps inside the sound cannot
        // excuse a jump at the seam. One second at 44100 Hz has 44099 steps, and the one at sorted
        // index 43658 is taken. Needs at least two samples.
        const double typicalLargeStep = steps[steps.size() * 99 / 100];
        const double seam = std::fabs(x.front() - x.back());
        EXPECT_LE(seam, typicalLargeStep) << name << " clicks where the loop starts again";
    }
}

class SoundFile : public ::testing::TestWithParam<Clip> {};

TEST_P(SoundFile, IsAudibleLevelledAndClean) {
    const Clip clip = GetParam();
    const Sound s = load(clip.name);
    // load has already reported why it failed; stopping here protects the uses of sides[0] below.
    ASSERT_FALSE(s.sides.empty());
    EXPECT_EQ(s.rate, 44100) << clip.name;
    if (clip.kind == Kind::Music) EXPECT_TRUE(s.channels == 1 || s.channels == 2);
    else EXPECT_EQ(s.channels, 1) << clip.name << ": effects are mono";

    // -0.9 dB is an amplitude of about 0.90, and the loudest channel decides.
    EXPECT_LT(peakDb(s), -0.9) << clip.name << " clips or nearly clips";
    const double loudness = loudPartRmsDb(s.sides[0], s.rate);
    const double target = clip.kind == Kind::Music ? -20.0 : -18.0;
    // The window is -25 to -15 dB for music and -23 to -13 dB for the other kinds, measured on the
    // first channel.
    EXPECT_NEAR(loudness, target, 5.0) << clip.name << " is out of line with the other sounds";

    switch (clip.kind) {
        case Kind::OneShot: {
            const auto& x = s.sides[0];
            EXPECT_GE(s.seconds(), 0.05) << clip.name;
            EXPECT_LE(s.seconds(), 4.0) << clip.name;
            // A first or last sample away from zero is a sudden jump from or to silence, which is
            // heard as a click; 0.01 is one percent of full scale.
            EXPECT_LT(std::fabs(x.front()), 0.01) << clip.name << " starts with a click";
            EXPECT_LT(std::fabs(x.back()), 0.01) << clip.name << " stops with a click";
            break;
        }
        case Kind::ToolLoop:
            EXPECT_GE(s.seconds(), 1.0) << clip.name;
            expectSeamlessLoop(s, clip.name);
            break;
        case Kind::Music:
            EXPECT_GE(s.seconds(), 30.0);
            EXPECT_LE(s.seconds(), 60.0);
            expectSeamlessLoop(s, clip.name);
            break;
    }
}

// The clip's name becomes part of the test's name, so names in kClips must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryClip, SoundFile, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<Clip>& clip) { return std::string(clip.param.name); });

// With no device the music is not decoded, only measured: its length must be the decoded one, since
// that length times the music's loop and its end.
TEST(SoundLength, TheMusicMeasuredAloneIsAsLongAsDecoded) {
    eng::Resources resources(PIROUELLE_TEST_ASSETS);
    auto file = resources.soundFile("music");
    ASSERT_TRUE(file);
    eng::PcmSound whole, measured;
    std::string error;
    ASSERT_TRUE(eng::loadPcm(*file, whole, error)) << error;
    ASSERT_TRUE(eng::loadPcm(*file, measured, error, eng::PcmRead::LengthOnly)) << error;
    EXPECT_TRUE(measured.samples.empty());
    EXPECT_EQ(measured.frames, whole.frames);
    // frames counts samples per channel, while samples holds those of every channel.
    EXPECT_EQ(whole.samples.size(), whole.frames * size_t(whole.channels));
    EXPECT_EQ(measured.channels, whole.channels);
    EXPECT_EQ(measured.rate, whole.rate);
    EXPECT_GT(measured.seconds(), 10.0);
}

// The loop check itself must catch a click, or the tests above prove nothing.
TEST(SoundLoopCheck, FlagsAJumpAtTheSeam) {
    Sound s;
    s.rate = 44100;
    s.channels = 1;
    s.sides.assign(1, {});
    // 441.5 cycles fit into the second, so the end is half a cycle away from the start: the last
    // sample is about -0.10 and the first about 0.12. That seam of roughly 0.22 stands against
    // steps of at most 0.019 inside the sine.
    for (int i = 0; i < 44100; ++i) s.sides[0].push_back(0.3 * std::sin(2 * M_PI * 441.5 * i / 44100.0 + 0.4));
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The reporter collects the expected failure instead of failing this test. It is removed
        // at the end of the block, so the count below is reported normally.
        expectSeamlessLoop(s, "sine with a cut");
    }
    EXPECT_EQ(failures.size(), 1);
}

}  // namespace
