// The render editor's file, clipboard and album commands and its menus.
#include "luedittexturedlg.h"

#include "luimagefilter.h"
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxq3popupmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Moves pictures between the dialog and files, the clipboard and the render album, and builds the
// help bar, the album strip and the menus that list album images. The album pane holds the images;
// the strip is a view of it that is cleared and refilled when the pane signals a change, and the
// image menus are filled from the strip. Strip rows serve as album indices, so the strip must keep
// the pane's order. Compare menus put three fixed entries first and shift the album ids by that
// count.
void LuEditTextureDlg::fileSaveAs()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    OxImageMgr* imageMgr = oxApp->getImageMgr();
    // Used first as the suggested name within start, then as the variable through which the dialog
    // returns the chosen path.
    QString file = QStringLiteral("RenderEdit Image");
    const QString start = imageMgr->getImageSavePath() + QLatin1Char('/') + file;
    if (!window->doImageDialog(false, file, this, start))
        return;
    // Nothing is written unless checkExistingFile agrees. saveImage returns 0 on success, and only
    // then is the folder remembered for next time.
    if (window->checkExistingFile(file) && OxImageMgr::saveImage(file, *resultImage, -1) == 0)
        imageMgr->setImageSavePath(OxFileIO::getFilePath(file));
}

// The picture goes into the album, not directly into a layer. Cancelling, a failed load or a
// missing album pane all return before the open folder is updated.
void LuEditTextureDlg::fileOpen()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window)
        return;
    OxImageMgr* imageMgr = oxApp->getImageMgr();
    QString file;
    if (!window->doImageDialog(true, file, this, imageMgr->getImageOpenPath()))
        return;
    QImage picture;
    if (OxImageMgr::loadImage(file, picture, -1) != 0)
        return;
    LuRendAlbumPane* pane = albumPane();
    if (!pane)
        return;
    // The album refuses pictures beyond its limits; that is no error here.
    QString name = OxFileIO::getBaseFileName(file);
    // The pointer refers to a local image and is valid only for the duration of this call.
    pane->addImage(&picture, name);
    imageMgr->setImageOpenPath(OxFileIO::getFilePath(file));
}

void LuEditTextureDlg::saveToAlbum()
{
    if (LuRendAlbumPane* pane = albumPane()) {
        QString name;
        pane->addImage(resultImage, name);
    }
}

void LuEditTextureDlg::editCopyToClipboard()
{
    // copy() gives the clipboard its own pixels, so later drawing into resultImage cannot alter
    // what was copied.
    QApplication::clipboard()->setImage(resultImage->copy(), QClipboard::Clipboard);
}

void LuEditTextureDlg::editPasteFromClipboard()
{
    // Both branches run on to clearBusyCursor; a return added in between would leave the busy
    // cursor showing.
    oxApp->setBusyCursor();
    QImage picture = QApplication::clipboard()->image(QClipboard::Clipboard);
    if (picture.isNull()) {
        OxMessageBox::information(oxApp->getDialogParent(), QStringLiteral("Clipboard"),
                                  tr("There is no image available on the Clipboard."));
    } else {
        // Pictures without alpha are converted to ARGB32, while those with alpha keep the format
        // they came in.
        if (!picture.hasAlphaChannel())
            picture = picture.convertToFormat(QImage::Format_ARGB32);
        // The stored zoom is reset together with the 1.0 passed to showResult so that the two
        // agree.
        resultsZoom = 1.0f;
        showResult(&picture, 1.0f);
    }
    oxApp->clearBusyCursor();
}

// Works without an application window: each lookup passes a null on, and the help button is then
// built with no shortcut or action behind it.
QGroupBox* LuEditTextureDlg::buildHelpBar(QWidget* parent)
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxActionMgr* actions = window ? window->getActionMgr() : nullptr;
    OxAction* whatsThis = actions ? actions->findAction(QStringLiteral("OxWhatsThisAction")) : nullptr;
    auto* bar = new QGroupBox(parent);
    bar->setFlat(true);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    auto* help = new QPushButton(bar);
    help->setAutoDefault(false);
    // Values from SP_CustomBase upwards lie outside Qt's standard pixmaps, so the icon depends on
    // a style that supplies this one.
    help->setIcon(QIcon(style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 72))));
    help->setFixedHeight(20);
    help->setWhatsThis(tr("<b>What's This?:</b><br>This tool is used to provide brief descriptions for the different "
                          "elements in the Nuvora<sup>TM</sup> interface. To use it, simply click this button (or use "
                          "the keyboard shortcut) and with the \"What's This?\" cursor, select an interface element to "
                          "find out more about it."));
    if (whatsThis) {
        const QKeySequence accel = whatsThis->shortcut();
        // The action's current shortcut wins; its default is used only when none is set.
        help->setShortcut(accel.isEmpty() ? whatsThis->getDefaultAccel() : accel);
        connect(help, &QPushButton::clicked, whatsThis, &QAction::trigger);
    }
    row->addWidget(help);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* close = new QPushButton(tr("Close"), bar);
    // Buttons in a dialog are auto-default unless told otherwise, and pressing Enter elsewhere
    // could then close it.
    close->setAutoDefault(false);
    close->setDefault(false);
    close->setWhatsThis(tr("<b>Close:</b><br>Click here to close this dialog.<br><br>"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    return bar;
}

// A null item, from a click on empty space, leaves just the preferences. The item itself is not
// passed on: removal, for instance, works on the strip's current item.
void LuEditTextureDlg::rendAlbumContextMenuRequest(QListWidgetItem* imageItem, QPoint)
{
    auto* menu = new QMenu(this);
    if (imageItem) {
        menu->addAction(tr("Set as Primary Image"), this, [this] { rendAlbumSelectedToLayer(0); });
        menu->addAction(tr("Set as Secondary Image"), this, [this] { rendAlbumSelectedToLayer(1); });
        menu->addSeparator();
        menu->addAction(tr("Save Image As..."), this, &LuEditTextureDlg::fileSaveAs);
        menu->addAction(tr("Copy to Clipboard"), this, &LuEditTextureDlg::editCopyToClipboard);
        menu->addAction(tr("Remove Image"), this, &LuEditTextureDlg::rendAlbumRemoveImage);
        menu->addSeparator();
    }
    QMenu* preferences = menu->addMenu(tr("&Preferences"));
    preferences->addAction(tr("Icon Size..."), this, &LuEditTextureDlg::rendAlbumEditPrefsIconSize);
    preferences->addAction(tr("Number of Renders..."), this, &LuEditTextureDlg::rendAlbumEditPrefsRendCnt);
    preferences->addAction(tr("Maximum Render Size..."), this, &LuEditTextureDlg::rendAlbumEditPrefsRendSize);
    menu->exec(QCursor::pos());
    // exec returns only once the menu is closed, so it can be deleted here; otherwise each request
    // would leave a menu attached to the dialog until that is destroyed.
    delete menu;
}

void LuEditTextureDlg::rendAlbumEditPrefsIconSize()
{
    LuRendAlbumPane* pane = albumPane();
    if (!pane)
        return;
    // Releases the strip's fixed height until the new icon size sets it.
    if (albumIconView)
        albumIconView->setMinimumHeight(1);
    pane->editIconSize();
    // Fits the dialog to the new strip height, which also discards a larger size the user had
    // dragged it to.
    resize(minimumSizeHint());
}

void LuEditTextureDlg::rendAlbumEditPrefsRendCnt()
{
    if (LuRendAlbumPane* pane = albumPane())
        pane->editRendCnt();
}

void LuEditTextureDlg::rendAlbumEditPrefsRendSize()
{
    if (LuRendAlbumPane* pane = albumPane())
        pane->editRendSize();
}

void LuEditTextureDlg::rendAlbumRemoveImage()
{
    LuRendAlbumPane* pane = albumPane();
    QListWidgetItem* item = albumIconView ? albumIconView->currentItem() : nullptr;
    if (pane && item)
        pane->editRemoveImage(albumIconView->row(item));
}

// Rebuilds the strip from nothing, so it can be called after any change to the album. The pane's
// header text, icon size and images are all read again.
void LuEditTextureDlg::refreshAlbumStrip(LuRendAlbumPane* pane, LuRendAlbumIconView* iconView)
{
    if (!pane || !iconView)
        return;
    iconView->clear();
    const int count = pane->getImageCount();
    if (albumTitle)
        albumTitle->setTitle(pane->getHeaderText());
    int x = 0;
    int y = 0;
    pane->getIconSize(x, y);
    // Equal minimum and maximum pin the height at the icon height plus 37; icons 64 high give a
    // strip of 101.
    iconView->setMinimumHeight(y + 37);
    iconView->setMaximumHeight(y + 37);
    iconView->setIconSize(QSize(x, y));
    for (int i = 0; i < count; ++i) {
        LuRendAlbumImageItem* item = pane->getImageItem(i);
        if (!item)
            continue;
        // The aspect ratio is kept, so a 200 by 100 thumbnail in a 100 by 100 icon size becomes
        // 100 by 50. RGB32 drops any transparency.
        const QImage icon = item->getThumbnail()
                                .toImage()
                                .scaled(x, y, Qt::KeepAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        iconView->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(icon)), item->getName()));
    }
}

// Ids follow the strip's rows from firstId on: with firstId 3, the third thumbnail (k = 2) gets id
// 5. The id is stored as action data, which is where connectIdMenu reads it.
void LuEditTextureDlg::addAlbumEntriesToMenu(QMenu* menu, int firstId)
{
    if (!menu || !albumIconView)
        return;
    for (int k = 0; k < albumIconView->count(); ++k)
        menu->addAction(albumIconView->item(k)->text())->setData(firstId + k);
}

void LuEditTextureDlg::buildSourceMenu(int side)
{
    if (!imageMenu[side])
        return;
    // Without clearing, each rebuild would add the whole album again.
    imageMenu[side]->clear();
    addAlbumEntriesToMenu(imageMenu[side], 0);
}

void LuEditTextureDlg::imageMenu0Build()
{
    buildSourceMenu(0);
}

void LuEditTextureDlg::imageMenu1Build()
{
    buildSourceMenu(1);
}

void LuEditTextureDlg::buildCompareMenu(int side)
{
    // Must equal the number of fixed entries below, whose ids are 0 to 2; a new fixed entry with
    // id 3 would collide with the first album image. It is set before the null test, so it holds
    // even without a menu.
    compareFixedCount = 3;
    OxQ3PopupMenu* menu = compareMenu[side];
    if (!menu)
        return;
    menu->clear();
    menu->insertItem(tr("Primary"), 0);
    menu->insertItem(tr("Secondary"), 1);
    menu->insertItem(tr("Result"), 2);
    menu->addSeparator();
    addAlbumEntriesToMenu(menu, compareFixedCount);
}

void LuEditTextureDlg::compareMenu0Build()
{
    buildCompareMenu(0);
}

void LuEditTextureDlg::compareMenu1Build()
{
    buildCompareMenu(1);
}

// The caller owns the returned image and must delete it. Null means that there is no pane, no such
// item, or that loading gave a nonzero code.
QImage* LuEditTextureDlg::loadAlbumImage(int albumIndex)
{
    LuRendAlbumPane* pane = albumPane();
    LuRendAlbumImageItem* item = pane ? pane->getImageItem(albumIndex) : nullptr;
    if (!item)
        return nullptr;
    auto* image = new QImage;
    if (item->loadImage(*image) != 0) {
        delete image;
        return nullptr;
    }
    return image;
}

void LuEditTextureDlg::updateZoomLabel(float zoom, int width, int height)
{
    // The percentage is cut off, not rounded: a zoom of 0.666 shows as 66%.
    if (zoomLabel)
        zoomLabel->setText(QStringLiteral("Zoom Level : %1% (%2 X %3)").arg(int(zoom * 100.0f)).arg(width).arg(height));
}

// Layer id 1 selects the secondary filters and any other id the primary ones. The set keeps
// ownership, so the pointer must not be deleted or kept after the filter leaves the set. A
// position out of range gives null.
LuImageFilter* LuEditTextureDlg::getActiveFilterByPos(int filterPos)
{
    const auto& set = activeLayerId == 1 ? secondaryFilters : filters;
    if (filterPos < 0 || filterPos >= int(set.size()))
        return nullptr;
    return set[std::size_t(filterPos)].get();
}

void LuEditTextureDlg::setBlendRangeHidden(bool hide)
{
    if (blendRangeWidget)
        blendRangeWidget->setVisible(!hide);
}

// Works only as a slot of the pane, since the pane is taken from sender(); a direct call returns
// without doing anything.
void LuEditTextureDlg::renderAlbumListChanged()
{
    auto* pane = qobject_cast<LuRendAlbumPane*>(sender());
    if (!pane)
        return;
    // The strip must be refreshed before the image menus, which copy their entries from it.
    refreshAlbumStrip(pane, albumIconView);
    refreshAlbumCompareSources(pane);
    imageMenu0Build();
    imageMenu1Build();
}

// Returns null when there is no album pane, so the caller has to cope with having no strip.
QGroupBox* LuEditTextureDlg::buildAlbumStrip(QWidget* parent)
{
    LuRendAlbumPane* pane = albumPane();
    if (!pane)
        return nullptr;
    int x = 0;
    int y = 0;
    pane->getIconSize(x, y);
    const QString help = tr("<b>Render Album:</b><br>This thumbnail view provides access to the images in the Render "
                            "Album.<br><br><i>Double click</i> a thumbnail to use it as the image for the currently "
                            "active image source.<br><i>Use Drag and Drop</i> to drag a thumbnail, and drop it on the "
                            "desired image source thumbnail.<br>");
    albumTitle = new QGroupBox(parent);
    albumTitle->setObjectName(QStringLiteral("luAlbumWidget"));
    albumTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    albumTitle->setWhatsThis(help);
    auto* box = new QVBoxLayout(albumTitle);
    box->setContentsMargins(5, 5, 5, 5);
    albumIconView = new LuRendAlbumIconView(albumTitle);
    albumIconView->setViewMode(QListView::IconMode);
    albumIconView->setFlow(QListView::LeftToRight);
    albumIconView->setWrapping(false);
    albumIconView->setMovement(QListView::Static);
    // Must stay after setMovement, because Qt switches dragging off when the movement is set to
    // Static.
    albumIconView->setDragEnabled(true);
    albumIconView->setSpacing(5);
    albumIconView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only a provisional height: refreshAlbumStrip below replaces both limits with the icon height
    // plus 37.
    albumIconView->setMinimumHeight(y);
    albumIconView->setMaximumHeight(y);
    albumIconView->setWhatsThis(help);
    albumIconView->setContextMenuPolicy(Qt::CustomContextMenu);
    box->addWidget(albumIconView);
    refreshAlbumStrip(pane, albumIconView);
    connect(pane, &LuRendAlbumPane::renderImageListChanged, this, &LuEditTextureDlg::renderAlbumListChanged);
    connect(albumIconView, &QListWidget::itemDoubleClicked, this, &LuEditTextureDlg::rendAlbumDoubleClicked);
    // The view reports the position in viewport coordinates, which itemAt expects, so the global
    // point has to be mapped from the viewport and not from the view itself.
    connect(albumIconView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        rendAlbumContextMenuRequest(albumIconView->itemAt(at), albumIconView->viewport()->mapToGlobal(at));
    });
    return albumTitle;
}
