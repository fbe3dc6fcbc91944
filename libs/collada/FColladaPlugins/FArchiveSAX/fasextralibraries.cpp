/*
 * The same class serves two levels, told apart by the parent pointer: the outer handler accepts a
 * technique, and the nested one passes each child to the import document.
 */
#include "fasextralibraries.h"

#include <cstring>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fuerror.h"

bool FASExtraLibraries::ChildElement(const char* name, const char** attributes)
{
    // A parent means this handler stands for the technique, so its children are libraries.
    if (m_parent != nullptr) {
        m_importDocument.CreateLibraryHandler(name, attributes);
        return true;
    }
    if (std::strcmp(name, "technique") == 0)
        PushChild(new FASExtraLibraries(m_importDocument, this));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}
