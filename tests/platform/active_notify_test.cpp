// Showing and hiding an object reaches its own components and those under it that are themselves shown.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "tests/support/test_engine.h"

namespace {

// Gives each object of a small tree a component that appends the object's name with + or - to one
// shared string, then compares that string after each switch. The log is cleared before every
// switch under test, so an expectation covers one call and fixes its order, parent before child.
class Notes : public eng::Component {
public:
    std::string* log = nullptr;
    void onEnable() override { *log += object().name() + "+ "; }
    void onDisable() override { *log += object().name() + "- "; }
};

TEST(ActiveNotify, AnObjectHiddenAndShownItselfTellsItsOwnComponents) {
    testing_support::TestEngine t;
    std::string log;
    auto& root = t.engine.scenes().create("root");
    auto& shown = root.createChild("shown");
    auto& hidden = root.createChild("hidden");
    auto& under = hidden.createChild("under");
    for (eng::GameObject* o : {&root, &shown, &hidden, &under}) o->add<Notes>().log = &log;
    // After this, under is still on by its own flag but inactive through its parent.
    hidden.setActive(false);
    t.frames(1);

    log.clear();
    root.setActive(false);
    EXPECT_EQ(log, "root- shown- ") << "what was hidden already hears nothing";
    log.clear();
    root.setActive(true);
    EXPECT_EQ(log, "root+ shown+ ");
    log.clear();
    hidden.setActive(true);
    EXPECT_EQ(log, "hidden+ under+ ");
    log.clear();
    hidden.setActive(false);
    EXPECT_EQ(log, "hidden- under- ");
}

}  // namespace
