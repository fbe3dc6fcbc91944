/*
 * Keeps the controller's one part, a skin or a morph, in the first slot of a container. The
 * getters test the type of that slot, and the create functions fill it.
 */
#include "fcdcontroller.h"

#include "fcdmorphcontroller.h"
#include "fcdskincontroller.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDController, FCDEntity)

FCDController::FCDController(FCDocument* document) : FCDEntity(document) {}

FCDController::~FCDController()
{
    // Releases the part, which was given a pointer to this controller, before the controller's
    // members and base are destroyed.
    m_part.clear();
}

FCDSkinController* FCDController::GetSkinController() const
{
    return FUDynamicCast<FCDSkinController>(m_part.at(0));
}

FCDMorphController* FCDController::GetMorphController() const
{
    return FUDynamicCast<FCDMorphController>(m_part.at(0));
}

FCDSkinController* FCDController::CreateSkinController()
{
    // An existing skin is returned as it is, without setting the dirty flag.
    if (FCDSkinController* skin = GetSkinController())
        return skin;
    // The old part must go first, as the getters look only at slot 0.
    m_part.clear();
    SetDirtyFlag();
    return static_cast<FCDSkinController*>(m_part.add(new FCDSkinController(GetDocument(), this)));
}

FCDMorphController* FCDController::CreateMorphController()
{
    if (FCDMorphController* morph = GetMorphController())
        return morph;
    m_part.clear();
    SetDirtyFlag();
    return static_cast<FCDMorphController*>(m_part.add(new FCDMorphController(GetDocument(), this)));
}

FCDEntity* FCDController::GetBaseTarget() const
{
    if (FCDSkinController* skin = GetSkinController())
        return skin->GetTarget();
    if (FCDMorphController* morph = GetMorphController())
        return morph->GetBaseTarget();
    return nullptr;
}
