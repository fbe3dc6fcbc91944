/*
 * Checks how the Strinder switches and the pane behave when there is no main window. The switches
 * find no pane, so they log a warning for each call and stay unchecked; a pane made on its own is
 * not found either and adds no data to the scene.
 */
#include "oxmainwindowtest.h"
#include "oxskeleton.h"
#include "oxstrinderextendframesaction.h"
#include "oxstrinderfillframesaction.h"
#include "oxstrinderpane.h"
#include "oxstrinderplayaudioaction.h"
#include "strindertest.h"

#include <memory>

namespace {

using StrinderActionsWithoutPane = oxtest::StrinderTest;

TEST_F(StrinderActionsWithoutPane, switchesWarnAndStayUnchecked)
{
    const std::pair<std::shared_ptr<OxAction>, const char*> cases[] = {
        {std::make_shared<OxStrinderPlayAudioAction>(), "OxStrinderPlayAudioAction"},
        {std::make_shared<OxStrinderFillFramesAction>(), "OxStrinderFillFramesAction"},
        {std::make_shared<OxStrinderExtendFramesAction>(), "OxStrinderExtendFramesAction"}};
    for (const auto& c : cases) {
        // A new catcher for each action keeps the warnings of one case out of the next. The two
        // expected warnings follow the order of the two calls.
        oxtest::WarningCatcher catcher;
        c.first->init();
        c.first->toggleAction(true);
        const QString prefix = QStringLiteral("No OxStrinderPane instance found in %1::").arg(QLatin1String(c.second));
        EXPECT_EQ(catcher.warnings(),
                  (QStringList{prefix + QStringLiteral("init()"), prefix + QStringLiteral("toggleAction(bool)")}));
        EXPECT_FALSE(c.first->isChecked());
    }
}

// The application makes its panes also when it runs without a main window;
// Strinder then keeps out of the scene, and its data works on its own.
TEST_F(StrinderActionsWithoutPane, aPaneMadeWithoutAMainWindowLeavesTheSceneAlone)
{
    OxStrinderPane pane;
    // The pane exists at this point, but find still gives null.
    EXPECT_EQ(OxStrinderPaneLink::find(), nullptr);
    const oxtest::StrinderFigure fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
    EXPECT_EQ(fig.figure->findDataItem(QStringLiteral("StrinderData")), nullptr);
    EXPECT_EQ(pane.getLayerGroupByNode(fig.figure), nullptr);
}

} // namespace
