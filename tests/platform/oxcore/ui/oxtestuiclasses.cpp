/*
 * Fills in the test plug-in's options menu and gizmo drawing, and registers its classes with the
 * application. A single plug-in definition collects one factory per class and is then registered
 * as a whole, so that panes, actions and the tool can be created by class name. Repeated calls to
 * the registration have no further effect.
 */
#include "oxtestuiclasses.h"

#include "oxactionmenu.h"
#include "oxdrawstyle.h"
#include "oxplugin.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"

#include <qopengl.h>

void OxTestPane::buildOptionsMenu(OxActionMenu* menu)
{
    menu->insertAction(QStringLiteral("OxTestAction"));
    menu->insertSeparator();
    menu->insertAction(QStringLiteral("OxWhatsThisAction"));
}

void OxTestGizmoTool::draw(const OxDrawStyle& style, Ox3DViewport*) const
{
    // The square exists for picking only, so an ordinary drawing pass shows nothing of this gizmo.
    if (!style.isPickPass())
        return;
    // The colour stands for the handle under the mouse, here XArrow, and is not meant to be seen.
    const QColor colour = OxDrawStyle::gizmoPickColor(XArrow);
    glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
    // Without the depth test, scene objects in front of the square cannot hide it from the pick;
    // the test is switched on again for whatever is drawn next.
    glDisable(GL_DEPTH_TEST);
    glBegin(GL_QUADS);
    // A square of 20 by 20 units lying in the plane y = 0, centred on the origin.
    glVertex3f(-10.0f, 0.0f, -10.0f);
    glVertex3f(-10.0f, 0.0f, 10.0f);
    glVertex3f(10.0f, 0.0f, 10.0f);
    glVertex3f(10.0f, 0.0f, -10.0f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

namespace oxtest {

void registerTestUiPlugin()
{
    // Held like a plug-in library's own definition object, for the life of the process.
    static OxPlugin definition(QStringLiteral("TestUi"), QString(), QString(), 0);
    // The initialiser of a local static runs once, so later calls skip the whole block. The lambda
    // needs no capture because the definition is static too.
    static const bool registered = [] {
        definition.addClassFactory(
            new OxTClassFactory<OxTestPane>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A01"))));
        definition.addClassFactory(
            new OxTClassFactory<OxTestPaneAction>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A02"))));
        definition.addClassFactory(
            new OxTClassFactory<OxTestAction>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A03"))));
        definition.addClassFactory(new OxTClassFactory<OxTestPaneOptionAction>(
            OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A05"))));
        definition.addClassFactory(
            new OxTClassFactory<OxTestWidePane>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A06"))));
        definition.addClassFactory(new OxTClassFactory<OxTestWidePaneAction>(
            OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A07"))));
        definition.addClassFactory(
            new OxTClassFactory<OxTestHolderPane>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A08"))));
        definition.addClassFactory(
            new OxTClassFactory<OxTestGizmoTool>(OxGUID::fromString(QStringLiteral("6A3E9D0C-1B7E-4C55-9E0D-2F6E3B1C0A04"))));
        // Comes after the last factory is added, so the definition is complete when it is handed
        // over.
        registerPlugin(&definition);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace oxtest
