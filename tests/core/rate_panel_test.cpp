// The rate panel: stars light up to the one pressed; the store page opens only after a star was chosen.
#include "core/rate/rate_panel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/layout/ui_build.h"
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/device/device.h"
#include "platform/driver/driver.h"
#include "platform/resources/resources.h"
#include "tests/support/test_engine.h"

namespace {

using nlohmann::json;
namespace view = pirouelle::view;

// Builds a rate panel on its own canvas, presses its buttons through the test driver and checks
// the lit stars, the opened links and whether the panel is shown. RateRig shows the panel and runs
// one frame before a test starts; each press then runs one more frame, so results are read after
// the engine has moved on. The driver and the panel are built from t and progress, so those two
// have to be declared first.
struct RateRig {
    testing_support::TestEngine t;
    pirouelle::Progression progress{pirouelle::scene_progression::Main};
    pirouelle::RatePanel* rate = nullptr;
    eng::Driver driver{t.engine};

    RateRig() {
        auto& canvas = pirouelle::ui::canvas(t.engine, "PanelCanvas", 10);
        rate = &pirouelle::buildRatePanel(canvas, progress);
        view::show(progress.panelMark);
        t.frames(1);
    }
    // A failed ASSERT_TRUE leaves only this helper: the test itself goes on, without the frame
    // that follows a good press.
    void press(const std::string& op) {
        json answer = driver.run({{"cmd", "press"}, {"op", op}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << op << " -> " << answer.dump();
        t.frames(1);
    }
    std::string stars() const {
        std::string lit;
        // Only the exact picture name counts as lit; any other picture reads as a dot, in the
        // order of starBtn.
        for (eng::GameObject* b : rate->starBtn) lit += view::picture(b) == "ui/mark/star_lit" ? '*' : '.';
        return lit;
    }
    const std::vector<std::string>& opened() { return t.engine.device().openedUrls(); }
};

TEST(RatePanel, StarsStartDimAndTheStarPressedLightsItAndThoseBeforeIt) {
    RateRig r;
    EXPECT_EQ(r.stars(), ".....");
    // The order goes up and down on purpose: going from 5 to 1 shows that stars 2 to 5 are dimmed
    // again, which a rising series would miss.
    const std::pair<int, const char*> presses[] = {{3, "***.."}, {5, "*****"}, {1, "*...."}, {4, "****."}};
    for (auto [i, lit] : presses) {
        r.press("pressStarMark:" + std::to_string(i));
        EXPECT_EQ(r.stars(), lit) << i;
    }
    EXPECT_TRUE(r.rate->flagMark);
}

TEST(RatePanel, RateOpensTheStorePageOnlyAfterAStarAndKeepsThePanelOpen) {
    RateRig r;
    r.press("pressMark");
    EXPECT_TRUE(r.opened().empty()) << "no rating chosen yet";
    r.press("pressStarMark:2");
    EXPECT_TRUE(r.opened().empty()) << "choosing a star alone opens nothing";
    r.press("pressMark");
    // The expected link is read from the same game config, so a changed link needs no change here.
    const std::string link = pirouelle::loadGameConfig(r.t.engine.resources().assetsDir()).storeLink;
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(r.opened(), std::vector<std::string>{link});
    EXPECT_TRUE(view::shown(r.progress.panelMark));
    r.press("pressMark");
    EXPECT_EQ(r.opened().size(), 2u) << "the choice stays made";
}

TEST(RatePanel, CloseHidesThePanelAndItsButtons) {
    RateRig r;
    r.press("closeMark");
    EXPECT_FALSE(view::shown(r.progress.panelMark));
    // This goes to the driver directly because press would count the expected refusal as a
    // failure.
    json answer = r.driver.run({{"cmd", "press"}, {"op", "pressStarMark:1"}});
    EXPECT_FALSE(answer["ok"].get<bool>()) << "a hidden panel takes no presses";
}

}  // namespace
