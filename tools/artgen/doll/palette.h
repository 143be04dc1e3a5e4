#pragma once
// The game's named colours (docs/art-guide.md lists them with their use).
namespace artgen::palette {

inline constexpr const char* outline = "#5a3a4a";     // every contour
inline constexpr const char* ink = "#3b2433";         // lashes, pupils, lid lines
inline constexpr const char* white = "#ffffff";
inline constexpr const char* eyeWhite = "#fffafb";
inline constexpr const char* shine = "#ffffff";       // highlights, used with opacity 0.35..0.7

inline constexpr const char* skinLight = "#ffe4d6";
inline constexpr const char* skinLightShade = "#f4bfa8";
inline constexpr const char* skinTan = "#e6b08a";
inline constexpr const char* skinTanShade = "#c98964";
inline constexpr const char* blush = "#ff8fa3";

inline constexpr const char* pink = "#ff9cc2";
inline constexpr const char* rose = "#f25c8a";
inline constexpr const char* coral = "#ff8f7a";
inline constexpr const char* peach = "#ffc9a3";
inline constexpr const char* lemon = "#ffe27a";
inline constexpr const char* mint = "#8fe3c4";
inline constexpr const char* teal = "#45bfc0";
inline constexpr const char* sky = "#8cc8ff";
inline constexpr const char* blue = "#5a8de8";
inline constexpr const char* lavender = "#c6aaff";
inline constexpr const char* violet = "#9a6fe0";
inline constexpr const char* cream = "#fff3df";
inline constexpr const char* grey = "#b9b3c4";
inline constexpr const char* denim = "#6f8fc9";
inline constexpr const char* brown = "#a66a4a";
inline constexpr const char* gold = "#ffc94d";
inline constexpr const char* goldShade = "#d9962e";
inline constexpr const char* silver = "#e3e8f2";
inline constexpr const char* dirt = "#8a6a4a";
inline constexpr const char* stink = "#8cc63f";
inline constexpr const char* tear = "#9fd8ff";

// Outline weights in canvas units.
inline constexpr double contour = 4.0;   // silhouette of the body and of every garment
inline constexpr double detail = 2.5;    // seams, folds, strands, inner lines
inline constexpr double fine = 1.8;      // lashes, stitches, tiny trim

}  // namespace artgen::palette
