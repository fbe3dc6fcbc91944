/*
 * Writes a geometry instance by putting the material binding between the start and end that the
 * base class provides, so the binding lands inside the instance element and before its extra.
 */
#include "faswgeometryinstance.h"

#include <memory>

#include "faswgeometryinstancebindmaterial.h"
#include "fcdgeometryinstance.h"

FASWGeometryInstance::FASWGeometryInstance(FASExportDocument& exportDocument, FCDGeometryInstance* instance)
    : FASWEntityInstance(exportDocument, instance), m_geometryInstance(instance)
{
}

void FASWGeometryInstance::Write()
{
    WriteInstanceStart();
    WriteMaterialBinding();
    WriteInstanceEnd();
}

void FASWGeometryInstance::WriteMaterialBinding()
{
    WriteChild(std::make_unique<FASWGeometryInstanceBindMaterial>(GetExportDocument(), m_geometryInstance));
}
