/*
 * The block's text is fetched when asked for, so the failed block must outlive the error.
 */
#include "shadergenerationerror.h"

#include "tshaderblock.h"

QString ShaderGenerationError::message() const
{
    return failedBlock ? failedBlock->errorText : ownMessage;
}
