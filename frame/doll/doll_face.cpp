/*
 * Puts together picture paths from a mood and a number, or from an existing eye path.
 */
#include "frame/doll/doll_face.h"

#include "core/state/outfit_path.h"

namespace pirouelle::doll_face {

namespace {
std::string moodName(Mood mood) { return mood == Mood::Happy ? "Happy" : "Sad"; }
}  // namespace

std::string eye(Mood mood, const std::string& number) { return "eye/" + moodName(mood) + "/" + number; }

std::string closedEye(const std::string& eyePicture) {
    const std::string n = outfit_path::part(eyePicture, 2);
    // "eye/Sad/3" becomes "eye/Sad/3/3"; without a number the result is empty, not a path ending
    // in a slash.
    return n.empty() ? std::string() : eyePicture + "/" + n;
}

std::string lips(Mood mood, const std::string& bodyNumber) {
    return "lips/" + moodName(mood) + "/" + (bodyNumber == "1" ? "1" : "2");
}

}  // namespace pirouelle::doll_face
