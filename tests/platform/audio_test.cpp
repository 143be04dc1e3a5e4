// Sources, one-shots and the mixer, without a device (what headless runs and the driver rely on) and,
// where OpenAL can open one, on a real device whose output is written to a WAV file.
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioGroup;
using eng::AudioSource;
using eng::AudioSystem;

// Checks sources, the mixer and clip loading with tones written to a temporary folder that serves
// as the engine's content folder. Without a device the tests read the system's own records:
// voices() tells what is sounding now, and takePlayed() hands over what has started since it was
// last called. Stepping frames moves that playback on, so the ends of sounds can be predicted. Two
// tests depend on real time instead: one waits for music to be read in a player's run, the other
// lets OpenAL write its mix to a file and measures the peak.
constexpr double kTau = 6.283185307179586;

// WAV stores numbers with the low byte first, so the bytes are split by hand and do not depend on
// the machine: 0x1234 goes out as 0x34, 0x12.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xFFFF)), put16(out, uint16_t(v >> 16)); }

// A 440 Hz tone as PCM WAV of the given sample width and channel count.
void writeTone(const fs::path& file, double seconds, int bits, int channels, int rate = 22050) {
    int frames = int(seconds * rate);
    int bytesPer = bits / 8;
    uint32_t dataBytes = uint32_t(frames * channels * bytesPer);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size counts everything after the field itself: 36 bytes of headers and then the
    // samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long, and the 1 after it marks plain PCM.
    put32(out, 16);
    put16(out, 1);
    put16(out, uint16_t(channels));
    put32(out, uint32_t(rate));
    // Bytes per second, followed by the bytes of one frame across all channels; both must agree
    // with the rate, channels and width written around them.
    put32(out, uint32_t(rate * channels * bytesPer));
    put16(out, uint16_t(channels * bytesPer));
    put16(out, uint16_t(bits));
    out.write("data", 4);
    put32(out, dataBytes);
    for (int i = 0; i < frames; ++i) {
        // Half scale: the 16-bit peak is about 16383, which the loudness checks further down rely
        // on.
        double s = 0.5 * std::sin(kTau * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            // Eight-bit WAV samples are unsigned with silence at 128, while sixteen-bit ones are
            // signed around 0.
            if (bits == 8) out.put(char(uint8_t(128 + s * 127)));
            else put16(out, uint16_t(int16_t(s * 32767)));
        }
    }
}

// A content folder of its own holding a few tones.
struct ToneAssets {
    ToneAssets() {
        // The process id keeps test runs going on at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("pirouelle-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir / "sounds");
        writeTone(dir / "sounds/beep.wav", 0.1, 16, 1);
        writeTone(dir / "sounds/hum.wav", 0.5, 16, 2);
        writeTone(dir / "sounds/old8bit.wav", 0.25, 8, 2, 11025);
    }
    ~ToneAssets() {
        // With an error code a failed removal is ignored, where the throwing form would end the
        // program from a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

eng::EngineConfig configFor(const ToneAssets& assets) {
    eng::EngineConfig c = testing_support::headlessConfig();
    c.assetsDir = assets.dir;
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : t(configFor(assets)) {}
    AudioSystem& audio() { return t.engine.audio(); }
    // The object is woken before the test sets a clip, so each test starts its sound itself with
    // play or playOneShot.
    AudioSource& source(const std::string& name, AudioGroup group = AudioGroup::Sound) {
        eng::GameObject& o = t.engine.scenes().create(name);
        auto& s = o.add<AudioSource>();
        s.group = group;
        t.engine.scenes().awakeTree(o);
        return s;
    }
    // Returns the gain of the first voice playing the clip, so a test that uses it should have one
    // voice per clip. A missing voice fails the test, and -1 cannot be mistaken for a real gain.
    float gainOf(const std::string& clip) {
        for (auto& v : audio().voices())
            if (v.clip == clip) return v.gain;
        ADD_FAILURE() << "no voice plays " << clip;
        return -1;
    }
    // Must stay declared before the engine: members are built in order and destroyed in reverse,
    // so the files exist before the engine starts and outlast it.
    ToneAssets assets;
    testing_support::TestEngine t;
};

TEST_F(AudioTest, DecibelsBecomeGainAndMinusEightyIsSilence) {
    struct Case {
        float db, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-79.9f, 0.000101f}, {-80, 0}, {-120, 0}};
    for (auto c : cases) EXPECT_NEAR(AudioSystem::decibelsToGain(c.db), c.gain, 1e-5) << c.db << " dB";
}

TEST_F(AudioTest, MixerParameterChangesLiveVoicesOfItsGroupOnly) {
    AudioSource& music = source("music", AudioGroup::Music);
    music.clip = "hum";
    music.loop = true;
    music.volume = 0.8f;
    music.play();
    source("fx").playOneShot("beep");

    // The group's gain of 0.5 multiplies the source's volume of 0.8 to give 0.4; beep belongs to
    // the other group and stays at 1.
    audio().setParameter("MusicVolume", -6.0206f);
    EXPECT_NEAR(gainOf("hum"), 0.4f, 1e-4);
    EXPECT_NEAR(gainOf("beep"), 1.0f, 1e-6);

    audio().setParameter("MusicVolume", -80);
    EXPECT_EQ(gainOf("hum"), 0.0f);
    EXPECT_TRUE(music.isPlaying()) << "a silenced loop keeps playing, so turning music on resumes it";
    audio().setParameter("SoundVolume", -80);
    EXPECT_EQ(gainOf("beep"), 0.0f);

    // A parameter the mixer does not know is dropped, and reading it gives 0.
    audio().setParameter("Reverb", 3);
    EXPECT_EQ(audio().parameter("Reverb"), 0.0f);
    EXPECT_EQ(audio().parameter("MusicVolume"), -80.0f);
}

TEST_F(AudioTest, OneShotsOverlapCarryTheSourcePitchAndAreRecorded) {
    AudioSource& fx = source("effects");
    fx.clip = "hum";
    fx.pitch = 1.1f;
    fx.play();
    fx.playOneShot("beep");
    // The record keeps the pitch each sound started with, while voices already playing take the
    // source's new pitch on the next frame.
    fx.pitch = 0.95f;
    fx.playOneShot("beep", 0.5f);

    auto played = audio().takePlayed();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "hum");
    EXPECT_EQ(played[0].source, "effects");
    EXPECT_FLOAT_EQ(played[0].pitch, 1.1f);
    EXPECT_EQ(played[2].clip, "beep");
    EXPECT_FLOAT_EQ(played[2].pitch, 0.95f);
    EXPECT_TRUE(audio().takePlayed().empty()) << "taking the record empties it";

    EXPECT_EQ(audio().voices().size(), 3u);
    t.frames(1);
    for (auto& v : audio().voices()) EXPECT_FLOAT_EQ(v.pitch, 0.95f) << "the source's pitch reaches its voices";

    // beep lasts 0.1 s at pitch 0.95: gone after a quarter second, hum (0.5 s) still on.
    t.frames(15);
    auto left = audio().voices();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].clip, "hum");
    // By now 46 frames, about 0.77 s, have passed since the start; hum at pitch 0.95 lasts about
    // 0.53 s.
    t.frames(30);
    EXPECT_TRUE(audio().voices().empty());
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(AudioTest, MissingOrUnsafeClipsNeitherCrashNorPlay) {
    AudioSource& s = source("button");
    // "../sounds/beep" leads back to a file that does exist, so it has to be refused for the form
    // of its name and not because nothing is found.
    for (const char* name : {"nothing-here", "../sounds/beep", "", "/etc/passwd"}) {
        s.clip = name;
        s.play();
        s.playOneShot(name);
        EXPECT_FALSE(s.isPlaying()) << name;
    }
    t.frames(2);
    EXPECT_TRUE(audio().voices().empty());
    EXPECT_TRUE(audio().takePlayed().empty());
    EXPECT_EQ(audio().clip("nothing-here"), nullptr);
}

TEST_F(AudioTest, WavFilesOfOtherFormatsAreConvertedToSixteenBit) {
    auto clip = audio().clip("old8bit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->seconds(), 0.25, 1e-3);
    eng::PcmSound pcm;
    std::string error;
    ASSERT_TRUE(eng::loadWavPcm(assets.dir / "sounds/old8bit.wav", pcm, error)) << error;
    int16_t peak = 0;
    for (int16_t s : pcm.samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
    // The 8-bit peak lies 63 steps from the middle, which is about 16,000 when widened to sixteen
    // bits.
    EXPECT_GT(peak, 12000) << "a half-scale tone stays half scale";
}

TEST_F(AudioTest, DamagedOggFilesAreRefusedAndTheirClipsStaySilent) {
    // The last case gives its length explicitly because the text holds zero bytes; without it the
    // string would end after the first four characters.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"noise", std::string(4096, '\x5a')},
        {"cutHeader", std::string("OggS\0\x02\0\0\0\0\0\0\0\0", 14) + std::string(40, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the loader opens the file.
        std::ofstream(assets.dir / "sounds" / (std::string(name) + ".ogg"), std::ios::binary) << bytes;
        eng::PcmSound pcm;
        std::string error;
        EXPECT_FALSE(eng::loadPcm(assets.dir / "sounds" / (std::string(name) + ".ogg"), pcm, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(audio().clip(name), nullptr) << name;
    }
}

TEST_F(AudioTest, DestroyedSourcesFallSilentAndKeptMusicPlaysOnAcrossLoads) {
    auto& scenes = t.engine.scenes();
    // The scene's own source does not play on awake, so the voices counted below come from music
    // and fx alone.
    scenes.registerScene("Hub", [](eng::Engine& e) { e.scenes().create("room").add<AudioSource>().playOnAwake = false; });
    scenes.load("Hub");
    t.frames(1);

    AudioSource& music = source("music", AudioGroup::Music);
    music.clip = "hum";
    music.loop = true;
    music.play();
    scenes.dontDestroyOnLoad(music.object());
    AudioSource& fx = source("fx");
    fx.clip = "hum";
    // Both sounds loop, so neither can end by itself; the only difference is that the music's
    // object is kept across the load.
    fx.loop = true;
    fx.play();
    ASSERT_EQ(audio().voices().size(), 2u);

    scenes.load("Hub");
    t.frames(2);
    auto left = audio().voices();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].group, AudioGroup::Music);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeSoundsEachShowingButNeverForACopyRemovedAtOnce) {
    auto& scenes = t.engine.scenes();
    auto& panel = scenes.create("panel");
    panel.setActive(false);
    auto& s = panel.add<AudioSource>();
    s.clip = "beep";
    s.playOnAwake = true;
    scenes.awakeTree(panel);
    t.frames(1);
    EXPECT_TRUE(audio().takePlayed().empty());

    panel.setActive(true);
    t.frames(1);
    EXPECT_EQ(audio().takePlayed().size(), 1u);
    // Hiding and showing within one frame still counts as a new showing and starts the sound once
    // more.
    panel.setActive(false);
    panel.setActive(true);
    t.frames(1);
    EXPECT_EQ(audio().takePlayed().size(), 1u);

    auto& copy = scenes.create("music");
    auto& cs = copy.add<AudioSource>();
    cs.clip = "hum";
    cs.playOnAwake = true;
    scenes.awakeTree(copy);
    // The copy goes before any frame has run. Playing on awake waits for the frame, so nothing is
    // started or recorded for it.
    scenes.destroy(copy);
    t.frames(1);
    EXPECT_TRUE(audio().takePlayed().empty());
}

// In a player's run a scene's music is read off its first frame, then plays once it is in.
TEST(AudioReading, APlayerRunReadsMusicAfterTheFirstFrameAndThenPlaysIt) {
    ToneAssets assets;
    eng::EngineConfig c = configFor(assets);
    // Without the fixed step the clip is read in the background, so it is not ready straight after
    // waking.
    c.fixedStep = false;
    testing_support::TestEngine t(c);
    auto& music = t.engine.scenes().create("music");
    auto& s = music.add<AudioSource>();
    s.clip = "hum";
    s.playOnAwake = true;
    t.engine.scenes().awakeTree(music);
    EXPECT_FALSE(t.engine.audio().ready("hum"));
    t.frames(1);
    EXPECT_TRUE(t.engine.audio().takePlayed().empty()) << "the first frame does not wait for the read";
    size_t plays = 0;
    // The number of frames the read needs is not fixed, so the loop goes on until a play is
    // recorded. The limit, with 2 ms of sleep per turn, allows at least four seconds before the
    // test fails.
    for (int frame = 0; frame < 2000 && plays == 0; ++frame) {
        t.frames(1);
        plays += t.engine.audio().takePlayed().size();
        if (plays == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(plays, 1u);
}

// OpenAL Soft's wave writer stands in for a sound card, so the mixed output can be read back.
fs::path alTemp(const char* ext) {
    return fs::temp_directory_path() / ("pirouelle-al-" + std::to_string(::getpid()) + ext);
}

fs::path waveOutput() {
    fs::path out = alTemp(".wav"), conf = alTemp(".conf");
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << out.string() << "\n";
    // Only takes effect if OpenAL has not read its settings yet in this process.
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    std::error_code ec;
    // An output left by an earlier call is removed, so the peak cannot be taken from an old file.
    fs::remove(out, ec);
    return out;
}

// The loudest sample of the file's second half, well after any change made as the sound began.
int peakOf(const fs::path& wav) {
    eng::PcmSound pcm;
    std::string error;
    // -1 means the file could not be read, which differs from 0, a readable file of pure silence.
    if (!eng::loadWavPcm(wav, pcm, error)) return -1;
    int peak = 0;
    for (size_t i = pcm.samples.size() / 2; i < pcm.samples.size(); ++i)
        peak = std::max(peak, std::abs(int(pcm.samples[i])));
    return peak;
}

// Plays the tone for a moment on a real device, changing the mixer level once it sounds; the peak of
// what reached the output.
int playedPeak(testing_support::TestEngine& t, float soundDecibels) {
    // Runs before the device is opened, because OpenAL reads its settings then. Negative results
    // are codes: -1 for no readable output, -2 for no device, -3 for a voice that did not start on
    // it.
    fs::path out = waveOutput();
    {
        // The inner block destroys the audio system before peakOf runs, so the file has been
        // closed when it is read.
        AudioSystem device(t.engine, true);
        if (!device.hasDevice()) return -2;
        // The voice loops so that the tone is still sounding after the wait.
        eng::VoiceId v = device.startVoice("hum", {AudioGroup::Sound, 1, 1, true});
        auto info = device.voices();
        if (info.size() != 1 || info[0].alSource == 0) return -3;
        device.setParameter("SoundVolume", soundDecibels);
        ALfloat gain = -1;
        // No frame has run since the parameter changed, so this also shows that setParameter
        // reaches the OpenAL source at once.
        alGetSourcef(info[0].alSource, AL_GAIN, &gain);
        EXPECT_NEAR(gain, AudioSystem::decibelsToGain(soundDecibels), 1e-5);
        // A real device mixes in its own time, so the thread has to sleep; stepping frames would
        // not move it on.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        EXPECT_TRUE(device.voicePlaying(v));
    }
    return peakOf(out);
}

TEST_F(AudioTest, RealDeviceHearsTheToneAndMinusEightyIsSilent) {
    int loud = playedPeak(t, 0);
    if (loud == -2) GTEST_SKIP() << "no OpenAL device here";
    if (loud == -1) GTEST_SKIP() << "the device's output could not be captured";
    ASSERT_GE(loud, 0);
    EXPECT_GT(loud, 8000);
    // The voice starts at full level before the mixer is turned down. Only the later half of the
    // file is measured, so that beginning does not count.
    EXPECT_EQ(playedPeak(t, -80), 0);
    std::error_code ec;
    fs::remove(alTemp(".wav"), ec);
    fs::remove(alTemp(".conf"), ec);
}

}  // namespace
