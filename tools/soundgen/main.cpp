// soundgen OUT_DIR [--report]: synthesises every sound effect as OUT_DIR/NAME.wav and the
// music loop as OUT_DIR/music.ogg.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "tools/soundgen/mastering.h"
#include "tools/soundgen/music/music.h"
#include "tools/soundgen/recipes/recipes.h"
#include "tools/soundgen/synth/loudness.h"
#include "tools/soundgen/synth/ogg.h"
#include "tools/soundgen/synth/wav.h"

namespace {

void report(bool enabled, const char* name, double seconds, double loudness, double peak) {
    if (enabled) std::printf("%-20s %6.2f s  loudness %6.1f dB  peak %6.1f dB\n", name, seconds, loudness, peak);
}

void writeEffects(const std::filesystem::path& dir, bool verbose) {
    using namespace soundgen;
    for (const EffectRecipe& recipe : effectRecipes()) {
        Mono sound = recipe.render();
        if (recipe.loops) masterLoop(sound, kEffectLoudnessDb);
        else masterOneShot(sound);
        writeWav(dir / (std::string(recipe.name) + ".wav"), sound);
        report(verbose, recipe.name, secondsAt(sound.size()), loudnessDb(sound), peakDb(sound));
    }
}

constexpr float kMusicQuality = 0.3f;  // about 110 kbit/s for stereo

void writeMusic(const std::filesystem::path& dir, bool verbose) {
    using namespace soundgen;
    Stereo loop = music::renderLoop();
    masterLoop(loop, kMusicLoudnessDb);
    // Compressed: as WAV the loop alone would be most of the game's download.
    writeOggVorbis(dir / "music.ogg", loop, kMusicQuality);
    std::error_code ignored;
    std::filesystem::remove(dir / "music.wav", ignored);  // left by an older build, it would shadow the new file
    report(verbose, "music", secondsAt(loop.size()), loudnessDb(loop), peakDb(loop));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--report") != 0)) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR [--report]\n");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        const bool verbose = argc == 3;
        writeEffects(dir, verbose);
        writeMusic(dir, verbose);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
