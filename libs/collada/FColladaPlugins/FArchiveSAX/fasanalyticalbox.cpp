/*
 * Reads a box's children by binding half_extents to FCDGeometryBox::SetHalfExtents through a
 * pushed child handler; for other names it pushes nothing and still returns true.
 */
#include "fasanalyticalbox.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdgeometrybox.h"

FASAnalyticalBox::FASAnalyticalBox(FASImportDocument& importDocument, FCDGeometryBox* box)
    : FASAnalytical(importDocument, box), m_box(box)
{
}

bool FASAnalyticalBox::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "half_extents") == 0)
        PushChild(
            new FASPrimitiveMutator<FCDGeometryBox, FMVector3>(GetImportDocument(), m_box, &FCDGeometryBox::SetHalfExtents));
    return true;
}
