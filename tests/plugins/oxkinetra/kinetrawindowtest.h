#pragma once

#include "oxmainwindowtest.h"

class Kinetra;

namespace oxtest {

// A shown main window with the posing plug-in's classes registered; a
// fixture arranges the rest in arrange().
class KinetraWindowTest : public MainWindowTest {
protected:
    void SetUp() override;
    virtual void arrange() {}
    // The window's Kinetra pane, found by name.
    static Kinetra* kinetraPane();
};

} // namespace oxtest
