/*
 * Writes a physics model by handing each part to a child writer, between the shared entity start
 * and end. Rigid bodies come first, then the constraints, then the nested model instances, which
 * is the order COLLADA asks for; within a group the stored order is kept.
 */
#include "faswphysicsmodel.h"

#include <memory>

#include "faswmodelinstance.h"
#include "faswrigidbody.h"
#include "faswrigidconstraint.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"

FASWPhysicsModel::FASWPhysicsModel(FASExportDocument& exportDocument, FCDPhysicsModel* model)
    : FASWEntity(exportDocument, model), m_model(model)
{
}

void FASWPhysicsModel::Write()
{
    OpenElement("physics_model");
    WriteEntityStart();
    for (size_t i = 0; i < m_model->GetRigidBodyCount(); ++i)
        WriteChild(std::make_unique<FASWRigidBody>(GetExportDocument(), m_model->GetRigidBody(i)));
    for (size_t i = 0; i < m_model->GetRigidConstraintCount(); ++i)
        WriteChild(std::make_unique<FASWRigidConstraint>(GetExportDocument(), m_model->GetRigidConstraint(i)));
    // These are references to other models, written by the same class that a physics scene uses.
    for (size_t i = 0; i < m_model->GetInstanceCount(); ++i)
        WriteChild(std::make_unique<FASWModelInstance>(GetExportDocument(), m_model->GetInstance(i)));
    WriteEntityEnd();
    CloseElement();
}
