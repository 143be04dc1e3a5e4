/*
 * Saves pictures and keeps a list of them in call order, from which the markdown tables are made.
 * A section stores only the entry count at the time it was opened, so it must be opened before its
 * pictures are saved.
 */
#include "tools/uikit/kit/catalogue.h"

#include <sstream>

namespace uikit {

bool Catalogue::save(Pic& pic, const std::string& path, const std::string& use) {
    const bool ok = pic.svg().save(resources_ / (path + ".svg"));
    if (!ok) failed_ = true;
    // The entry is listed even when writing failed; failed_ then stays set for the caller to
    // check.
    entries_.push_back({path, pic.width(), pic.height(), use});
    return ok;
}

void Catalogue::section(const std::string& title, const std::string& note) {
    sections_.push_back({title, note, entries_.size()});
}

std::string Catalogue::markdown() const {
    std::ostringstream out;
    size_t s = 0;
    // Running one step past the last entry prints sections that have no pictures.
    for (size_t i = 0; i <= entries_.size(); ++i) {
        // Sections opened back to back share an index, hence a loop.
        while (s < sections_.size() && sections_[s].first == i) {
            if (i > 0 || s > 0) out << "\n";
            out << "## " << sections_[s].title << "\n\n";
            if (!sections_[s].note.empty()) out << sections_[s].note << "\n\n";
            out << "| path | size | for |\n|---|---|---|\n";
            ++s;
        }
        if (i == entries_.size()) break;
        const Entry& e = entries_[i];
        out << "| `" << e.path << "` | " << artgen::fmt(e.width) << " x " << artgen::fmt(e.height) << " | " << e.use
            << " |\n";
    }
    return out.str();
}

}  // namespace uikit
