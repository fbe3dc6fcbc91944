/*
 * Creates the skin or morph in the controller when its element starts and hands it to a new child
 * handler that fills it. Anything else goes on to FASEntity.
 */
#include "fascontroller.h"

#include <cstring>

#include "fascodes.h"
#include "fasmorpher.h"
#include "fasskin.h"
#include "fcdcontroller.h"
#include "fuerror.h"

FASController::FASController(FASImportDocument& importDocument, FCDController* controller)
    : FASEntity(importDocument, controller), m_controller(controller)
{
}

bool FASController::BeginElement(const char* name, const char** attributes)
{
    // Refuses a wrong element before FASEntity sees its attributes, so nothing is read into the
    // controller under another name.
    if (std::strcmp(name, "controller") != 0) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
        return false;
    }
    return FASEntity::BeginElement(name, attributes);
}

bool FASController::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "skin") == 0)
        PushChild(new FASSkin(GetImportDocument(), m_controller->CreateSkinController()));
    else if (std::strcmp(name, "morph") == 0)
        PushChild(new FASMorpher(GetImportDocument(), m_controller->CreateMorphController()));
    else
        return FASEntity::ChildElement(name, attributes);
    return true;
}
