/*
 * Inserts a level of detail for each level element and pushes the handler that reads its content,
 * an analytical shape or a "_lod" element.
 */
#include "fasgeometrylodstechnique.h"

#include <cstring>

#include "fasanalytical.h"
#include "fasattributes.h"
#include "fasgeometry.h"
#include "fcdgeometry.h"
#include "fustringconversion.h"

bool FASGeometryLODSTechnique::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique") == 0) {
        const char* profile = FindAttribute(attributes, "profile");
        // The same class reads the technique's children; techniques of other profiles are ignored.
        if (profile != nullptr && std::strcmp(profile, "FCOLLADA") == 0)
            PushChild(new FASGeometryLODSTechnique(GetImportDocument(), m_geometry));
        return true;
    }
    FCDGeometryAnalytical::Type kind;
    const bool shape = FASAnalytical::KindOf(name, kind);
    // Names that are neither kind leave before InsertLevel, so they add no empty level.
    if (!shape && std::strstr(name, "_lod") == nullptr)
        return true;
    const char* level = FindAttribute(attributes, "level");
    const size_t count = m_geometry->GetLevelCount();
    // With two levels present, level "1" inserts at 1, while level "7" or no level at all gives 2,
    // the end. The content then goes to the index InsertLevel returns.
    const size_t asked = level != nullptr ? FUStringConversion::ToUInt32(level) : count;
    const size_t at = m_geometry->InsertLevel(asked < count ? asked : count);
    FASObject* content = shape ? FASAnalytical::MakeGeometryShape(GetImportDocument(), m_geometry, name, at)
                               : FASGeometry::MakeContentHandler(GetImportDocument(), m_geometry, name, at);
    if (content != nullptr)
        PushChild(content);
    return true;
}
