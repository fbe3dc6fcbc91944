// The render editor's result: composed from the layers and shown in the
// Results view at a zoom.
#include "luedittexturedlg.h"

#include "luimagelabel.h"
#include "luimagelayer.h"
#include "luimagewgt.h"
#include "lulayerresultview.h"
#include "lurendalbumiconview.h"
#include "oxapp.h"
#include "oxmessagebox.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {

const float maximumZoom = 6.0f;
const float minimumZoom = 0.1f;
// No zoom, also one lowered after a failed scaling, goes below this.
const float smallestZoom = 0.01f;

QImage fastScaled(const QImage& picture, const QSize& size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

LuEditTextureDlg::DisplayScaler& displayScaler()
{
    static LuEditTextureDlg::DisplayScaler scaler = fastScaled;
    return scaler;
}

QImage withoutAlpha(const QImage& picture)
{
    return picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_RGB32) : picture;
}

} // namespace

void LuEditTextureDlg::setDisplayScaler(DisplayScaler scaler)
{
    displayScaler() = scaler ? scaler : fastScaled;
}

void LuEditTextureDlg::updateResult()
{
    oxApp->setBusyCursor();
    activeLayer()->process();
    oxApp->clearBusyCursor();
    composeResult();
    if (viewTabs && viewTabs->currentIndex() == 1)
        drawCompareView(compareZoom);
}

void LuEditTextureDlg::resultChanged()
{
    updateResult();
}

void LuEditTextureDlg::showResultSize(int width, int height)
{
    if (resultSizeLabel)
        resultSizeLabel->setText(QStringLiteral("Result Image Size : %1 X %2").arg(width).arg(height));
}

void LuEditTextureDlg::composeResult()
{
    if (updateDepth > 0)
        return;
    if (blendType == 0) {
        QImage* picture = activeLayer()->process();
        *picture = withoutAlpha(*picture);
        showResult(picture, resultsZoom);
        showResultSize(resultImage->width(), resultImage->height());
        return;
    }
    const QImage* primary = layers[0]->getResultImage();
    const QImage* secondary = layers[1]->getResultImage();
    showResultSize(primary->width(), primary->height());
    if (primary->width() * primary->height() <= 0 || secondary->width() * secondary->height() <= 0)
        return;
    QImage result = primary->copy();
    const QImage primaryCopy = primary->copy();
    QImage secondaryCopy = secondary->copy();
    const bool fitH = blendAlignH == 0x1F;
    const bool fitV = blendAlignV == 0xE0;
    if (fitH || fitV)
        secondaryCopy =
            secondaryCopy.scaled(fitH ? primary->width() : secondary->width(), fitV ? primary->height() : secondary->height(),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blendLayers(&primaryCopy, &secondaryCopy, &result, blendStrength, blendType);
    showResult(&result, resultsZoom);
}

void LuEditTextureDlg::setZoomButtons(float zoom)
{
    if (zoomInBtn)
        zoomInBtn->setEnabled(zoom < maximumZoom);
    if (zoomOutBtn)
        zoomOutBtn->setEnabled(zoom > minimumZoom);
}

void LuEditTextureDlg::showResult(QImage* picture, float previousZoom)
{
    if (!resultsScrollView || !resultsDisplayWgt)
        return;
    if (!picture || picture->isNull()) {
        resultsDisplayWgt->setImage(QImage());
        resultsDisplayWgt->update();
        return;
    }
    *resultImage = withoutAlpha(picture->copy());
    showInView(*resultImage, resultsZoom, previousZoom, resultsScrollView, resultsDisplayWgt);
}

void LuEditTextureDlg::showInView(const QImage& source, float& zoom, float previousZoom, LuLayerResultView* view,
                                  LuImageWgt* display)
{
    QWidget* viewport = view->viewport();
    const float visibleWidth = float(std::min(display->width(), viewport->width()));
    const float visibleHeight = float(std::min(display->height(), viewport->height()));
    const float cx = float(view->horizontalScrollBar()->value()) + visibleWidth * 0.5f;
    const float cy = float(view->verticalScrollBar()->value()) + visibleHeight * 0.5f;
    display->resize(viewport->size());

    setZoomButtons(zoom);
    const QRect frame = view->contentsRect();
    const int cw = frame.width();
    const int ch = frame.height();
    if (int(float(source.width()) * zoom) <= cw && int(float(source.height()) * zoom) <= ch)
        fitRequested = true;

    QImage shown;
    if (fitRequested) {
        fitRequested = false;
        // Never enlarged; a view without a size yet keeps the zoom.
        shown = source.scaled(std::min(cw, source.width()), std::min(ch, source.height()), Qt::KeepAspectRatio,
                              Qt::FastTransformation);
        if (shown.width() >= 1) {
            zoom = std::max(float(shown.width()) / float(source.width()), smallestZoom);
            if (zoomOutBtn)
                zoomOutBtn->setEnabled(false);
            if (zoomInBtn)
                zoomInBtn->setEnabled(true);
        }
    }
    while (shown.width() < 1) {
        const QSize requested(int(float(source.width()) * zoom), int(float(source.height()) * zoom));
        shown = zoom == 1.0f ? source.copy() : displayScaler()(source, requested);
        if (shown.width() >= 1 || requested.width() < 1)
            break;
        OxMessageBox::information(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Clipboard"),
                                  tr("Memory limit reached for image scaling."));
        if (zoomOutBtn)
            zoomOutBtn->setEnabled(true);
        if (zoomInBtn)
            zoomInBtn->setEnabled(false);
        // At the smallest zoom there is nothing left to try; the view keeps
        // what it showed.
        if (zoom <= smallestZoom)
            return;
        zoom = std::max(zoom - 0.5f, smallestZoom);
    }

    display->resize(shown.size());
    // Both views are redrawn on a resize; the label tells the zoom of the one showing.
    const bool showing = (view == resultsScrollView) == (!viewTabs || viewTabs->currentIndex() == 0);
    if (showing)
        updateZoomLabel(zoom, shown.width(), shown.height());
    const float ratio = previousZoom == 0.0f ? 1.0f : zoom / previousZoom;
    view->horizontalScrollBar()->setValue(int(cx * ratio) - viewport->width() / 2);
    view->verticalScrollBar()->setValue(int(cy * ratio) - viewport->height() / 2);
    display->setImage(shown);
    display->update();
}

void LuEditTextureDlg::showThumbnail(QLabel* label, const QImage* image)
{
    if (!label)
        return;
    const QImage picture = image ? *image : QImage();
    const QImage scaled = picture.scaled(std::min(91, picture.width()), std::min(91, picture.height()), Qt::KeepAspectRatio,
                                         Qt::FastTransformation);
    label->setPixmap(QPixmap::fromImage(withoutAlpha(scaled)));
}

void LuEditTextureDlg::viewTabChanged(QWidget*)
{
    if (viewTabs->currentIndex() == 0) {
        setZoomButtons(resultsZoom);
        showResult(resultImage, resultsZoom);
    } else {
        setZoomButtons(compareZoom);
        drawCompareView(compareZoom);
    }
}

void LuEditTextureDlg::applyZoom(float zoom, float previousZoom)
{
    if (viewTabs->currentIndex() == 0) {
        resultsZoom = zoom;
        showResult(resultImage, previousZoom);
    } else {
        compareZoom = zoom;
        drawCompareView(previousZoom);
    }
}

float LuEditTextureDlg::currentZoom() const
{
    return viewTabs->currentIndex() == 0 ? resultsZoom : compareZoom;
}

void LuEditTextureDlg::zoomIn()
{
    oxApp->setBusyCursor();
    const float zoom = currentZoom();
    const Qt::KeyboardModifiers held = OxApp::modifierKeyState();
    float next;
    if (held & Qt::ControlModifier)
        next = zoom + 0.01f;
    else if (held & Qt::AltModifier)
        next = zoom + 0.1f;
    else
        next = 0.25f * float(int(float(zoom + 0.25f) * 4.0f));
    next = std::min(next, maximumZoom);
    if (zoomOutBtn)
        zoomOutBtn->setEnabled(true);
    if (zoomInBtn && next >= maximumZoom)
        zoomInBtn->setEnabled(false);
    applyZoom(next, zoom);
    oxApp->clearBusyCursor();
}

void LuEditTextureDlg::zoomOut()
{
    oxApp->setBusyCursor();
    const float zoom = currentZoom();
    const Qt::KeyboardModifiers held = OxApp::modifierKeyState();
    float next;
    if (held & Qt::ControlModifier)
        next = zoom - 0.01f;
    else if (held & Qt::AltModifier)
        next = zoom - 0.1f;
    else
        next = 0.25f * float(int(float(zoom + 0.249f) * 4.0f)) - 0.25f;
    next = std::max(next, minimumZoom);
    if (zoomInBtn)
        zoomInBtn->setEnabled(true);
    if (zoomOutBtn && next <= minimumZoom)
        zoomOutBtn->setEnabled(false);
    applyZoom(next, zoom);
    oxApp->clearBusyCursor();
}

void LuEditTextureDlg::zoomToFit()
{
    oxApp->setBusyCursor();
    fitRequested = true;
    if (viewTabs->currentIndex() == 0)
        showResult(resultImage, resultsZoom);
    else
        drawCompareView(compareZoom);
    fitRequested = false;
    oxApp->clearBusyCursor();
}

void LuEditTextureDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (albumIconView)
        albumIconView->doItemsLayout();
    showResult(resultImage, resultsZoom);
    drawCompareView(compareZoom);
}
