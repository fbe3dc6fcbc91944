/*
 * Supplies the defaults of a view tool: handlers that do nothing and report events as unused, and
 * a cached options menu. A subclass with a menu fills it in buildOptionsMenu and returns a
 * different getOptionsMenuVersion when the content changes.
 */
#include "oxviewtool.h"

#include "oxactionmenu.h"

OxViewTool::OxViewTool(const QString& name, QObject* parent) : OxBase(parent, name)
{
    // A new menu is built on the next request.
    connect(this, &OxViewTool::rebuildMenu, this, [this] { m_optionsMenuVersion = -1; });
}

OxViewTool::~OxViewTool() = default;

void OxViewTool::activate() {}

void OxViewTool::deactivate() {}

bool OxViewTool::mousePress(Ox3DViewport*, QMouseEvent*)
{
    return false;
}

bool OxViewTool::mouseDoubleClick(Ox3DViewport*, QMouseEvent*)
{
    return false;
}

void OxViewTool::mouseMove(Ox3DViewport*, QMouseEvent*) {}

void OxViewTool::mouseRelease(Ox3DViewport*, QMouseEvent*) {}

void OxViewTool::mouseOver(Ox3DViewport*, QMouseEvent*) {}

void OxViewTool::mouseLeave(Ox3DViewport*) {}

void OxViewTool::clickOnEmpty(Ox3DViewport*, QMouseEvent*) {}

bool OxViewTool::keyPress(Ox3DViewport*, QKeyEvent*)
{
    return false;
}

bool OxViewTool::keyRelease(Ox3DViewport*, QKeyEvent*)
{
    return false;
}

bool OxViewTool::contextMenu(Ox3DViewport*, QContextMenuEvent*)
{
    return false;
}

void OxViewTool::draw(const OxDrawStyle&, Ox3DViewport*) const {}

QString OxViewTool::whatsThisText() const
{
    return QString();
}

QWidget* OxViewTool::getOptionsWidget(QWidget*)
{
    return nullptr;
}

void OxViewTool::buildOptionsMenu(OxActionMenu*) {}

int OxViewTool::getOptionsMenuVersion()
{
    return 0;
}

void OxViewTool::connectViewportMgr(QObject*) {}

OxActionMenu* OxViewTool::getOptionsMenu()
{
    // The stored version starts at -1 and the default is 0, so the first call builds the menu and
    // the next reuses it. An override must not return -1, which would skip the first build and
    // leave no menu to count.
    const int version = getOptionsMenuVersion();
    if (version != m_optionsMenuVersion) {
        // Callers must not keep the earlier pointer across a rebuild.
        delete m_optionsMenu;
        m_optionsMenu = new OxActionMenu(this);
        buildOptionsMenu(m_optionsMenu);
        m_optionsMenuVersion = version;
    }
    return m_optionsMenu->count() > 0 ? m_optionsMenu : nullptr;
}
