#include "oxrenderaction.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxfiledialog.h"
#include "oxrendermgr.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

namespace {
// The image size when no viewport gives one.
const QSize kDefaultRenderSize(640, 480);
} // namespace

OxRenderAction::OxRenderAction() : OxAction(tr("Render to Image..."), tr("Render the scene into an image file")) {}

QString OxRenderAction::getActionGroup() const
{
    return tr("Render");
}

QString OxRenderAction::getDefaultMenuPath() const
{
    return tr("Render");
}

QKeySequence OxRenderAction::getDefaultAccel() const
{
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}

void OxRenderAction::executeAction()
{
    const QString path = OxFileDialog::getSaveFileName(oxApp->getDialogParent(), tr("Render to Image"), oxApp->getDocumentsPath(),
                                                       tr("Images (*.png *.tif *.tiff *.jpg *.bmp)"));
    if (path.isEmpty())
        return;
    QSize size = kDefaultRenderSize;
    OxCamera* camera = nullptr;
    OxViewportMgr* viewports = oxApp->getViewportMgr();
    if (OxViewport* viewport = viewports ? viewports->getActiveViewport() : nullptr) {
        Ox3DViewport* view = viewport->get3DViewport();
        camera = view->getBoundCamera();
        if (!view->size().isEmpty())
            size = view->size();
    }
    if (oxApp->getRenderMgr()->renderToFile(path, size.width(), size.height(), camera))
        oxApp->statusLine(tr("Rendered %1").arg(path), true);
}
