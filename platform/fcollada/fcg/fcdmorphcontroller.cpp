#include "fcdmorphcontroller.h"

#include "fcdentity.h"
#include "fcdmorphtarget.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMorphController, FCDObject)

FCDMorphController::FCDMorphController(FCDocument* document, FCDController* parent) : FCDObject(document), m_parent(parent) {}

FCDMorphTarget* FCDMorphController::AddTarget()
{
    SetDirtyFlag();
    return m_targets.add(new FCDMorphTarget(GetDocument(), this));
}

FCDMorphController::~FCDMorphController() = default;

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDMorphController::SetBaseTarget(FCDEntity* target)
{
    SetField(m_baseTarget, target);
}
