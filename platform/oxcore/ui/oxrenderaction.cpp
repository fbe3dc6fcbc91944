/*
 * Asks for a file name, renders the scene into that file and shows the outcome. The size comes
 * from the render options and the camera from the active viewport; with no active viewport a null
 * camera is passed on. Only a render reported as successful reaches showRender(), which reuses one
 * image window for as long as it stays open.
 */
#include "oxrenderaction.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxfiledialog.h"
#include "oxmainwindow.h"
#include "oxrenderimagewindow.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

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
    OxRenderMgr* renderMgr = oxApp->getRenderMgr();
    const QSize size = renderMgr->getRenderOptions()->getImageSize();
    // What the user sees: the camera the active viewport looks through, else its own view.
    OxCamera* camera = nullptr;
    // Owns a camera made just for this render. It is declared outside the viewport block because
    // `camera` may point into it until renderToFile() returns.
    std::unique_ptr<OxCamera> viewCamera;
    OxViewportMgr* viewports = oxApp->getViewportMgr();
    if (OxViewport* viewport = viewports ? viewports->getActiveViewport() : nullptr) {
        Ox3DViewport* view = viewport->get3DViewport();
        camera = view->getBoundCamera();
        if (!camera) {
            viewCamera = view->makeRenderCamera();
            camera = viewCamera.get();
        }
    }
    if (renderMgr->renderToFile(path, size.width(), size.height(), camera))
        showRender(path);
}

void OxRenderAction::showRender(const QString& path)
{
    oxApp->statusLine(tr("Rendered to %1").arg(path), true);
    OxMainWindow* window = oxApp->getInterface();
    if (!window)
        return; // headless: nowhere to show it
    // The window deletes itself when closed, which clears this QPointer; the next render then
    // makes a new one instead of using a dangling pointer.
    if (!m_window)
        m_window = new OxRenderImageWindow(window);
    if (!m_window->showImage(path)) {
        oxApp->warning(tr("Cannot show the rendered image %1: the file cannot be read back").arg(path));
        return;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
