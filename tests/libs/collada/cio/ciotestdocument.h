#pragma once

#include <gtest/gtest.h>

#include "icio.h"

class FCDocument;

// A new document for the tests' fixtures to build on, released at the end of
// the scope after what a fixture holds.
struct CioTestDocument {
    CioTestDocument() { EXPECT_EQ(document->NewDocument(nullptr), CIO_OK); }
    ~CioTestDocument() { document->Release(); }
    CioTestDocument(const CioTestDocument&) = delete;
    CioTestDocument& operator=(const CioTestDocument&) = delete;

    // The kit document behind the document.
    FCDocument* kit() const { return static_cast<FCDocument*>(document->GetNativeObject()); }

    ICioDocument* document = CioCreateDocument();
};
