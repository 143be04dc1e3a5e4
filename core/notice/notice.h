#pragma once
// A short notice over whatever scene is on screen: the game tells the player of a fault in their
// language (progress that cannot be saved, a photo that was not saved), and logs the reason.
#include <string>

namespace eng {
class Engine;
}

namespace pirouelle {

enum class NoticeText {
    CannotSave,    // the settings cannot be written now; they wait in memory
    SavedAgain,    // the waiting settings have been written
    DamagedKept,   // an unreadable save was set aside; what could be read was kept
    PhotoNotSaved, // the photo did not reach the album
};

// Shows the notice for a few seconds (replacing one on screen) and logs it with its reason.
void showNotice(eng::Engine& engine, NoticeText text, const std::string& reason);

// Builds the notice layer once, kept across scene loads; it also tells the player of store faults.
void installNotices(eng::Engine& engine);

}  // namespace pirouelle
