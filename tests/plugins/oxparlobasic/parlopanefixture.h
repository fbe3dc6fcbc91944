#pragma once

#include "oxmainwindowtest.h"

class OxParloPane;

// The main window with the lip-sync pane of the plug-in linked into the test;
// no question is queued or recorded before and after each test.
class ParloPaneFixture : public oxtest::MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    OxParloPane* pane = nullptr;
};
