#pragma once

#include "oxmainwindowtest.h"
#include "oxtestfolder.h"

#include <QString>

class OxParloPane;
class OxSkeleton;

// The main window with the lip-sync pane of the plug-in linked into the test;
// no question is queued or recorded before and after each test.
class ParloPaneFixture : public oxtest::MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test figure with its face (tests/support/oxposerfigure.h), brought
    // in as `name` in the folder's content by the staged Poser importer.
    OxSkeleton* importFaceFigure(const QString& name);
    // The log written since the last call.
    static QString takeLog();

    OxParloPane* pane = nullptr;
    OxTestFolder folder;
};
