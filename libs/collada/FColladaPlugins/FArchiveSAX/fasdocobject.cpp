/*
 * Defined here because the header only forward-declares FASImportDocument.
 */
#include "fasdocobject.h"

#include "fasimportdocument.h"

FCDocument* FASDocObject::GetDocument() const
{
    return m_importDocument.GetDocument();
}
