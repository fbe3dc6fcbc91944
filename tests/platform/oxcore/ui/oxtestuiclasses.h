#pragma once

#include "oxaction.h"
#include "oxappsettings.h"
#include "oxpane.h"
#include "oxpaneaction.h"
#include "oxtransformtool.h"

// Interface classes of a test plug-in: a pane with one setting and an
// options menu, the action that shows it, a wide pane with a long name and
// its action, a pane without widgets that no action shows, a menu action
// with a shortcut and a transform tool whose gizmo is one square around the
// origin.
class OxTestPane : public OxPane {
    Q_OBJECT
public:
    OxTestPane() : OxPane(QStringLiteral("Test Pane")) {}
    void restoreSettings(OxAppSettings& settings) override { counter = settings.getIntValue(QStringLiteral("Counter"), 0); }
    void saveSettings(OxAppSettings& settings) override { settings.setIntValue(QStringLiteral("Counter"), counter); }
    void buildOptionsMenu(OxActionMenu* menu) override;
    int counter = 0;
};

class OxTestPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxTestPaneAction() : OxPaneAction("OxTestPane") {}
};

class OxTestWidePane : public OxPane {
    Q_OBJECT
public:
    OxTestWidePane() : OxPane(QStringLiteral("Test Pane With A Long Name")) { setMinimumWidth(600); }
};

class OxTestWidePaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxTestWidePaneAction() : OxPaneAction("OxTestWidePane") {}
};

// Holds a plug-in's objects only, named like another pane but for a space.
class OxTestHolderPane : public OxPane {
    Q_OBJECT
public:
    OxTestHolderPane() : OxPane(QStringLiteral("TestPane")) {}
};

class OxTestAction : public OxAction {
    Q_OBJECT
public:
    OxTestAction() : OxAction(QStringLiteral("Test Command"), QStringLiteral("Runs the test command")) {}
    QString getDefaultMenuPath() const override { return QStringLiteral("Test/Sub"); }
    QString getDefaultToolBar() const override { return QStringLiteral("Test"); }
    QKeySequence getDefaultAccel() const override { return QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_T); }
    void executeAction() override { ++runs; }
    int runs = 0;
};

class OxTestPaneOptionAction : public OxAction {
    Q_OBJECT
public:
    OxTestPaneOptionAction() : OxAction(QStringLiteral("Pane Option")) {}
    QString getDefaultMenuPath() const override { return QStringLiteral("::OxTestPane"); }
};

class OxTestGizmoTool : public OxTransformTool {
    Q_OBJECT
public:
    OxTestGizmoTool() : OxTransformTool(QStringLiteral("Test Gizmo")) {}
    void draw(const OxDrawStyle& style, Ox3DViewport* viewport) const override;
};

namespace oxtest {
// Registers the test plug-in's classes once per process.
void registerTestUiPlugin();
} // namespace oxtest
