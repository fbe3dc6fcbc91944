/*
 * Searches the pairs in order and reads one string for the first match; without a match the file
 * is left unread.
 */
#include "oxstringsections.h"

#include "oxinfile.h"

namespace OxStringSections {

bool read(OxInFile* file, short id, std::initializer_list<std::pair<short, QString*>> sections)
{
    for (const auto& [section, text] : sections) {
        if (section == id) {
            *text = file->readString();
            return true;
        }
    }
    return false;
}

} // namespace OxStringSections
