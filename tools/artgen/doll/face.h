#pragma once
// The face layers: six eye styles (open and closed, happy and sad) and the lips of each body.
#include "tools/artgen/lib/svg.h"

namespace artgen::doll {

enum class Mood { Happy, Sad };

inline constexpr int kEyeStyles = 6;

void drawEyes(Svg& svg, int style, Mood mood, bool closed);
void drawLips(Svg& svg, Mood mood, int lookNumber);

}  // namespace artgen::doll
