#pragma once

#include "strinderpanetest.h"
#include "strindertest.h"

namespace oxtest {

// The Strinder pane of a shown main window with a generated figure named
// "Figure" added to the scene; a fixture arranges the rest in arrange().
class StrinderFigurePaneTest : public StrinderPaneTest {
protected:
    void SetUp() override;
    virtual void arrange() {}

    StrinderFigure fig;
};

} // namespace oxtest
