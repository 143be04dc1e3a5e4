/*
 * Turns the command-line words into an Options value in one pass from left to right. The first
 * mistake ends the parse with nullopt and a message in error, so a half-read set of options never
 * gets out. Settings that follow from other options are worked out after the loop, which leaves
 * the order of the words free.
 */
#include "app/options.h"

#include <SDL.h>

#include "platform/ads/banner.h"

#include <cstdio>
#include <cstdlib>

namespace pirouelle {

// Kept by hand beside parseOptions: a new option needs its line here too.
const char* usageText() {
    return "usage: pirouelle [options]\n"
           "  --data-dir DIR            where settings.db and the gallery albums go\n"
           "  --assets DIR              the content folder\n"
           "  --headless                no window, software drawing, no audio device\n"
           "  --driver                  read driver commands from standard input\n"
           "  --script FILE             read driver commands from a file\n"
           "  --seed N                  seed every random generator\n"
           "  --system-language CODE    the device language the game sees\n"
           "  --ads fill|none|share:P   advert fill (default fill)\n"
           "  --window WxH              the window's size at start (default: fitted to the display)\n"
           "  --dev-keys                developer shortcuts (Space in the hub wipes all progress)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Moves i onto the value, so the loop's own step then lands on the next option. The word is
    // taken as it stands, even if it starts with dashes.
    auto value = [&](size_t& i) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's own word after value() has moved i on, so the comparisons
        // below still see the name.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a mistake later on the line still wins over the help.
            o.help = true;
        } else if (a == "--headless") {
            o.engine.headless = true;
        } else if (a == "--driver") {
            o.driver = true;
        } else if (a == "--dev-keys") {
            o.engine.developerKeys = true;
        } else if (a == "--data-dir" || a == "--assets" || a == "--script" || a == "--seed" ||
                   a == "--system-language" || a == "--ads" || a == "--window") {
            auto v = value(i);
            if (!v) return std::nullopt;
            if (a == "--data-dir") o.engine.dataDir = *v;
            else if (a == "--assets") o.engine.assetsDir = *v;
            else if (a == "--script") o.script = *v;
            else if (a == "--system-language") o.engine.systemLanguage = *v;
            else if (a == "--window") {
                int w = 0, h = 0;
                char tail = 0;
                // The extra %c catches a tail: 540x960 fills two fields and passes, 540x960p fills
                // three and is refused.
                bool read = std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) == 2;
                if (!read || w < 90 || h < 160 || w > 16384 || h > 16384) {
                    error = "--window takes WIDTHxHEIGHT, at least 90x160";
                    return std::nullopt;
                }
                o.engine.windowWidth = w;
                o.engine.windowHeight = h;
            }
            else if (a == "--seed") {
                char* end = nullptr;
                unsigned long long n = std::strtoull(v->c_str(), &end, 10);
                // An empty value needs its own test, since end then points at the closing zero
                // just as after a full read.
                if (v->empty() || *end) {
                    error = "--seed takes a whole number";
                    return std::nullopt;
                }
                o.engine.seed = n;
                o.engine.seeded = true;
            } else if (*v == "fill") {
                // Only --ads comes this far; the other options with a value were handled above.
                o.engine.adFill = eng::AdFill::All;
            } else if (*v == "none") {
                o.engine.adFill = eng::AdFill::None;
            } else if (v->rfind("share:", 0) == 0) {
                // Reading starts after the six characters of the prefix: share:0.25 gives 0.25,
                // while share:0.25x leaves end on the x and fails.
                char* end = nullptr;
                double p = std::strtod(v->c_str() + 6, &end);
                if (*end || p < 0 || p > 1) {
                    error = "--ads share:P takes P from 0 to 1";
                    return std::nullopt;
                }
                o.engine.adFill = eng::AdFill::Share;
                o.engine.adShare = p;
            } else {
                error = "--ads takes fill, none or share:P";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Either source of commands is enough.
    o.engine.fixedStep = o.driver || !o.script.empty();
    // A network that may fill shows a banner below the design screen: the window leaves room for it.
    o.engine.windowStrip = o.engine.adFill == eng::AdFill::None ? 0 : eng::kBannerStrip;
    if (o.engine.headless) o.engine.audioDevice = false;
    return o;
}

}  // namespace pirouelle
