/*
 * Writes a physics scene by handing its instances to child writers and then writing the scene's
 * own settings as plain text elements. The order of force fields, models and common technique is
 * the one COLLADA lays down for the element.
 */
#include "faswphysicsscene.h"

#include <memory>

#include "faswentityinstance.h"
#include "faswmodelinstance.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsscene.h"
#include "fustringconversion.h"

FASWPhysicsScene::FASWPhysicsScene(FASExportDocument& exportDocument, FCDPhysicsScene* scene)
    : FASWEntity(exportDocument, scene), m_scene(scene)
{
}

void FASWPhysicsScene::Write()
{
    OpenElement("physics_scene");
    WriteEntityStart();
    for (size_t i = 0; i < m_scene->GetForceFieldInstancesCount(); ++i)
        WriteChild(std::make_unique<FASWEntityInstance>(GetExportDocument(), m_scene->GetForceFieldInstance(i)));
    for (size_t i = 0; i < m_scene->GetPhysicsModelInstancesCount(); ++i)
        WriteChild(std::make_unique<FASWModelInstance>(GetExportDocument(), m_scene->GetPhysicsModelInstance(i)));
    // Written even for a scene without instances, so gravity and time step are always present.
    OpenElement("technique_common");
    OpenElement("gravity", FUStringConversion::ToString(m_scene->GetGravity()));
    OpenElement("time_step", FUStringConversion::ToString(m_scene->GetTimestep()));
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}
