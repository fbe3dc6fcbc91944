/*
 * Turns the stored vector into a translation matrix, computed afresh on each call.
 */
#include "fcdttranslation.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTTranslation, FCDTransform)

FMMatrix44 FCDTTranslation::ToMatrix() const
{
    return FMMatrix44::TranslationMatrix(m_value.Get());
}
