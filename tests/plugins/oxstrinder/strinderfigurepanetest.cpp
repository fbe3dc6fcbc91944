/*
 * Sets up the pane, then the figure, and calls arrange() last.
 */
#include "strinderfigurepanetest.h"

namespace oxtest {

void StrinderFigurePaneTest::SetUp()
{
    StrinderPaneTest::SetUp();
    if (HasFatalFailure())
        return;
    fig = addStrinderFigure(QStringLiteral("Figure"));
    arrange();
}

} // namespace oxtest
