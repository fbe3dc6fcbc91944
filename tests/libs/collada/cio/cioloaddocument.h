#pragma once

#include <gtest/gtest.h>

#include "icio.h"

// Makes `document` a new document loaded from the file. Fatal failures end
// the helper: call it inside ASSERT_NO_FATAL_FAILURE.
inline void CioLoadDocument(CioSmartPtr<ICioDocument>& document, const char* path)
{
    *document.Slot() = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(document->Load(path), CIO_OK);
}
