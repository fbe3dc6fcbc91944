#pragma once

#include "ciotestdocument.h"

// A new document with one scene "main"; the scene goes before the document.
struct CioTestSceneDocument : CioTestDocument {
    CioTestSceneDocument() { EXPECT_EQ(document->CreateScene("main", scene.Slot()), CIO_OK); }

    CioSmartPtr<ICioScene> scene;
};
