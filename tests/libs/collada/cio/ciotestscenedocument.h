#pragma once

#include <gtest/gtest.h>

#include "icio.h"

class FCDocument;

// A new document with one scene "main", for the tests' fixtures to build on.
// What a fixture holds goes before the scene and the document, at the end of
// the scope.
struct CioTestSceneDocument {
    CioTestSceneDocument()
    {
        EXPECT_EQ(document->NewDocument(nullptr), CIO_OK);
        EXPECT_EQ(document->CreateScene("main", scene.Slot()), CIO_OK);
    }
    ~CioTestSceneDocument()
    {
        scene = nullptr;
        document->Release();
    }
    CioTestSceneDocument(const CioTestSceneDocument&) = delete;
    CioTestSceneDocument& operator=(const CioTestSceneDocument&) = delete;

    // The kit document behind the document.
    FCDocument* kit() const { return static_cast<FCDocument*>(document->GetNativeObject()); }

    ICioDocument* document = CioCreateDocument();
    CioSmartPtr<ICioScene> scene;
};
