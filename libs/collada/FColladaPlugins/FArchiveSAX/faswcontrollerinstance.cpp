#include "faswcontrollerinstance.h"

#include "fcdcontrollerinstance.h"
#include "fuuri.h"

FASWControllerInstance::FASWControllerInstance(FASExportDocument& exportDocument, FCDControllerInstance* instance)
    : FASWGeometryInstance(exportDocument, instance), m_controllerInstance(instance)
{
}

void FASWControllerInstance::Write()
{
    WriteInstanceStart();
    // Only the fragment is written: a skeleton names a node of this document.
    for (const FUUri& root : m_controllerInstance->GetSkeletonRoots())
        OpenElement("skeleton", "#" + root.GetFragment());
    WriteMaterialBinding();
    WriteInstanceEnd();
}
