#pragma once
// Her face by mood: the eyes "eye/<mood>/n" with their shut picture "eye/<mood>/n/n", and the lips that
// fit her body, "lips/<mood>/1" for the first body and "lips/<mood>/2" for any other. She is sad while
// she is dirty.
#include <string>

namespace pirouelle::doll_face {

enum class Mood { Happy, Sad };

std::string eye(Mood mood, const std::string& number);
// An eye picture's shut picture: the picture, a slash and its number; none without a number.
std::string closedEye(const std::string& eyePicture);
// bodyNumber: the number of "PathGirl".
std::string lips(Mood mood, const std::string& bodyNumber);

}  // namespace pirouelle::doll_face
