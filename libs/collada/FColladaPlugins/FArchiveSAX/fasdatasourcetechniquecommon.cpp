/*
 * Writes the accessor's numbers straight into the variables its creator passed by reference, which
 * must outlive this handler.
 */
#include "fasdatasourcetechniquecommon.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fuerror.h"
#include "fustringconversion.h"

bool FASDataSourceTechniqueCommon::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "accessor") != 0) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
        return true;
    }
    // An absent attribute leaves the creator's value in place, which is how the source still sees
    // its initial stride of -1.
    if (const char* stride = FindAttribute(attributes, "stride"))
        m_stride = FUStringConversion::ToInt32(stride);
    if (const char* count = FindAttribute(attributes, "count"))
        m_count = FUStringConversion::ToInt32(count);
    if (const char* offset = FindAttribute(attributes, "offset"))
        m_offset = FUStringConversion::ToInt32(offset);
    return true;
}
