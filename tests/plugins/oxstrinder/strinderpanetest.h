#pragma once

#include "oxmainwindowtest.h"

class OxStrinderPane;

namespace oxtest {

// A shown main window with the Strinder pane, found by class name.
class StrinderPaneTest : public MainWindowTest {
protected:
    void SetUp() override;
    // Shows the pane of the main window made last and sets `pane`.
    void findShownPane();

    OxStrinderPane* pane = nullptr;
};

} // namespace oxtest
