/*
 * Binds the translation and rotation of a mass frame to value readers that write straight into the
 * rigid body's parameters.
 */
#include "fasmassframe.h"

#include <cstring>

#include "fascodes.h"
#include "fasprimitiveanimatable.h"
#include "fcdphysicsrigidbodyparameters.h"
#include "fuerror.h"

bool FASMassFrame::ChildElement(const char* name, const char**)
{
    // There is one slot for each transform, so a repeated element is read into the same value;
    // other names raise a warning and push no handler.
    if (std::strcmp(name, "translate") == 0)
        PushChild(new FASPrimitiveAnimatable<FMVector3, 0>(GetImportDocument(), m_parameters.GetMassFrameTranslate()));
    else if (std::strcmp(name, "rotate") == 0)
        PushChild(new FASPrimitiveAnimatable<FMAngleAxis, 0>(GetImportDocument(), m_parameters.GetMassFrameOrientation()));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}
