/*
 * Passes the geometry URL to the shape as soon as "mesh" is met, but collects "regular" in a
 * member that its child handler fills, so EndElement sets it, false when the element is absent.
 */
#include "fasmeshposition.h"

#include <cstring>

#include "fasattributes.h"
#include "fasprimitivedirect.h"
#include "fcdmeshposition.h"
#include "fuuri.h"

bool FASMeshPosition::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "mesh") == 0) {
        if (const char* url = FindAttribute(attributes, "url"))
            m_shape->SetGeometry(FUUri(url));
    } else if (std::strcmp(name, "regular") == 0) {
        PushChild(new FASPrimitiveDirect<bool>(GetImportDocument(), m_regular));
    }
    return true;
}

bool FASMeshPosition::EndElement()
{
    m_shape->SetRegular(m_regular);
    return true;
}
