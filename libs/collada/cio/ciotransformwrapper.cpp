/*
 * Chooses the wrapper class from the kit transform's type and returns the new object through its
 * ICioTransform part; nothing is allocated for null or an unsupported type.
 */
#include "ciotransformwrapper.h"

#include "fcdtransform.h"
#include "tmatrixtransform.h"
#include "trotationtransform.h"
#include "tscaletransform.h"
#include "ttranslationtransform.h"

namespace {

// The object's own ICioTransform part, the one QueryInterface answers for "ICioTransform".
ICioTransform* madeTransform(TTransform* transform)
{
    // The implicit conversion picks the base part while the type is still known; a cast through
    // void* could not adjust the pointer.
    return transform;
}

} // namespace

ICioTransform* CreateTransformWrapper(FCDTransform* transform)
{
    if (!transform)
        return nullptr;
    switch (transform->GetType()) {
    case FCDTransform::TRANSLATION:
        return madeTransform(new TTranslationTransform(transform));
    case FCDTransform::ROTATION:
        return madeTransform(new TRotationTransform(transform));
    case FCDTransform::SCALE:
        return madeTransform(new TScaleTransform(transform));
    case FCDTransform::MATRIX:
        return madeTransform(new TMatrixTransform(transform));
    default:
        return nullptr;
    }
}
