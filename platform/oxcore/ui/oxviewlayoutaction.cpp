/*
 * Ties a checkable menu action to the viewport manager's layout: checked shows four viewports,
 * unchecked only the active one.
 */
#include "oxviewlayoutaction.h"

#include "oxapp.h"
#include "oxviewportmgr.h"

OxViewLayoutAction::OxViewLayoutAction() : OxAction(tr("Four Viewports"), tr("Show four viewports at once"))
{
    setCheckable(true);
}

QString OxViewLayoutAction::getActionGroup() const
{
    return tr("View");
}

QString OxViewLayoutAction::getDefaultMenuPath() const
{
    return tr("View");
}

void OxViewLayoutAction::init()
{
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    // Takes the starting state from the manager; with no application object or no manager the
    // action starts unchecked.
    setChecked(viewports && viewports->getLayout() == OxViewportMgr::FourViews);
    OxAction::init();
}

void OxViewLayoutAction::toggleAction(bool on)
{
    if (OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr)
        viewports->setLayout(on ? OxViewportMgr::FourViews : OxViewportMgr::SingleView);
}
