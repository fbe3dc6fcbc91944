#include "faswphysicsmodel.h"

#include <memory>

#include "faswrigidbody.h"
#include "fcdphysicsmodel.h"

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
    WriteEntityEnd();
    CloseElement();
}
