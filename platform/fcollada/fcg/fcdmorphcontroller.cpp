#include "fcdmorphcontroller.h"

#include "fcdentity.h"
#include "fcdmorphtarget.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMorphController, FCDObject)

FCDMorphController::FCDMorphController(FCDocument* document, FCDController* parent) : FCDObject(document), m_parent(parent) {}

void FCDMorphController::SetMethod(Method method)
{
    m_method = method;
    SetDirtyFlag();
}

void FCDMorphController::SetBaseTarget(FCDEntity* target)
{
    m_baseTarget = target;
    SetDirtyFlag();
}

FCDMorphTarget* FCDMorphController::AddTarget()
{
    SetDirtyFlag();
    return m_targets.add(new FCDMorphTarget(GetDocument(), this));
}

FCDMorphController::~FCDMorphController() = default;
