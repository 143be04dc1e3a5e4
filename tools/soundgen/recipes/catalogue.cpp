/*
 * Ties each effect's name to its loop flag and the function that renders it. writeEffects in
 * main.cpp walks the table, calls render, masters by the flag and uses the name as the file name.
 * A new recipe is written out only once it has a row here, and names must be unique or a later
 * file replaces an earlier one.
 */
#include "tools/soundgen/recipes/recipes.h"

namespace soundgen {

const std::vector<EffectRecipe>& effectRecipes() {
    using namespace recipes;
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<EffectRecipe> all = {
        {"click", false, click},
        {"appearSound", false, appearSound},
        {"disSound", false, disSound},
        {"appearWindowSound", false, appearWindowSound},
        {"bril1", false, bril1},
        {"bril2", false, bril2},
        {"bril3", false, bril3},
        {"bril4", false, bril4},
        {"kassaSound", false, kassaSound},
        {"newLevelSound", false, newLevelSound},
        {"winner", false, winner},
        {"finalSound", false, finalSound},
        {"gameover", false, gameover},
        {"swoosh", false, swoosh},
        {"ringBurst", false, ringBurst},
        {"boom", false, boom},
        {"cardFlip", false, cardFlip},
        {"pairFound", false, pairFound},
        {"liftStart", false, liftStart},
        {"coinPickup", false, coinPickup},
        {"crystalPickup", false, crystalPickup},
        {"wrong", false, wrong},
        {"splash", false, splash},
        {"fillUp", false, fillUp},
        {"photoSnap", false, photoSnap},
        {"shutter", false, shutter},
        {"scrub", true, scrub},
        {"showerWater", true, showerWater},
        {"towelRub", true, towelRub},
    };
    return all;
}

}  // namespace soundgen
