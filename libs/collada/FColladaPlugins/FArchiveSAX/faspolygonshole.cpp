/*
 * Sends the outer outline and the holes through one shared reader, which is reset to a different
 * tuple counter for each element.
 */
#include "faspolygonshole.h"

#include <cstring>

#include "fascodes.h"
#include "fuerror.h"

bool FASPolygonsHole::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "p") == 0) {
        if (m_currentTuples != 0) {
            FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_PH_ELEMENT, GetLineNumber());
            return true;
        }
        m_reader->Reset(&m_currentTuples);
        PushChild(m_reader);
    } else if (std::strcmp(name, "h") == 0) {
        m_holeTuples.push_back(0);
        // The push_back above may have moved the older counters, so the reader must get the new
        // element's address for each hole.
        m_reader->Reset(&m_holeTuples.back());
        PushChild(m_reader);
    }
    return true;
}
