#include "oxrendersettingsaction.h"

#include "oxapp.h"
#include "oxbasicdialog.h"
#include "oxoptionsframe.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"

OxRenderSettingsAction::OxRenderSettingsAction()
    : OxAction(tr("Render Settings..."), tr("Set the size and quality of rendered images"))
{
}

QString OxRenderSettingsAction::getActionGroup() const
{
    return tr("Render");
}

QString OxRenderSettingsAction::getDefaultMenuPath() const
{
    return tr("Render");
}

void OxRenderSettingsAction::executeAction()
{
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    if (!renderer)
        return;
    OxBasicDialog dialog(oxApp->getDialogParent(), QStringLiteral("RenderSettings"));
    dialog.setWindowTitle(tr("Render Settings"));
    OxOptionsFrame* frame = renderer->getOptionsFrame();
    dialog.addWidget(frame, 1);
    if (dialog.exec() == QDialog::Accepted && frame->applyValid())
        frame->applyChanges();
}
