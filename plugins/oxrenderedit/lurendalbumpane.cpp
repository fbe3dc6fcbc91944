/*
 * Keeps a limited list of pictures, oldest first, with a JPEG file for each in a temporary folder,
 * and shows their thumbnails. A finished render passes from slotRenderFinished through
 * captureImageFile to addImage, which checks the size, writes the file and drops the oldest
 * pictures above the limit. The item list is the data; refresh rebuilds the icon view from it, and
 * view rows serve as list indexes, so a change to the list needs a refresh before rows are used
 * again. Preferences are asked for in one slider dialog and saved as soon as they change.
 */
#include "lurendalbumpane.h"

#include "luintsliderdlg.h"
#include "luopenrendereditor.h"
#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxrendermgr.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
const QString g_settingsGroup = QStringLiteral("OxRenderAlbum");
const QString g_folderName = QStringLiteral("RenderAlbumTmp");

// Falls back to Qt's log when there is no application object. The text is passed as an argument to
// "%s", so a percent sign in it is not taken for a format.
void albumWarning(const QString& text)
{
    if (oxApp)
        oxApp->warning(text);
    else
        qWarning("%s", qPrintable(text));
}
} // namespace

LuRendAlbumPane::LuRendAlbumPane() : OxPane(QStringLiteral("Render Album"))
{
    // The settings have to be read before the interface is built, because the check box takes its
    // caption and its state from them.
    initAlbumDefaults();
    buildAlbumInterface();
    connectRenderManager();
    setMinimumHeight(150);
    setMinimumWidth(220);
}

LuRendAlbumPane::~LuRendAlbumPane()
{
    // Deletes every picture's file; the folder stays.
    images.clear();
}

void LuRendAlbumPane::initAlbumDefaults()
{
    // These values hold until loadAlbumSettings replaces them; imageCounter is not stored, so
    // numbering starts afresh with each pane.
    iconSizeX = 91;
    iconSizeY = 91;
    maxDimX = 2048;
    maxDimY = 2048;
    imageCounter = 0;
    maxImages = 10;
    captureRenders = 1;
    createTempFolder();
    loadAlbumSettings();
}

void LuRendAlbumPane::loadAlbumSettings()
{
    OxAppSettings settings(g_settingsGroup);
    iconSizeX = settings.getIntValue(QStringLiteral("IconSizeX"), 91);
    iconSizeY = settings.getIntValue(QStringLiteral("IconSizeY"), 91);
    maxImages = unsigned(settings.getIntValue(QStringLiteral("MaxImages"), 10));
    maxDimX = unsigned(settings.getIntValue(QStringLiteral("MaxDimX"), 2048));
    // The height limit is stored as the width's: both follow "MaxDimX".
    maxDimY = maxDimX;
    captureRenders = settings.getIntValue(QStringLiteral("CaptureRenders"), 1);
}

void LuRendAlbumPane::saveAlbumSettings()
{
    // During teardown the values only change in memory.
    if (!oxApp)
        return;
    OxAppSettings settings(g_settingsGroup);
    settings.setIntValue(QStringLiteral("IconSizeX"), iconSizeX);
    settings.setIntValue(QStringLiteral("IconSizeY"), iconSizeY);
    settings.setIntValue(QStringLiteral("MaxImages"), int(maxImages));
    // The height limit is not written, because loading copies it from this one.
    settings.setIntValue(QStringLiteral("MaxDimX"), int(maxDimX));
    settings.setIntValue(QStringLiteral("CaptureRenders"), captureRenders);
}

void LuRendAlbumPane::buildAlbumInterface()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    layout->addLayout(row);

    // A placeholder until the first refresh writes the real counts.
    headingLabel = new QLabel(QStringLiteral("heading info"), this);
    headingLabel->setFixedHeight(20);
    headingLabel->setWhatsThis(
        tr("<b>Render:</b><br>Displays the number of renders in the album, and the maximum number to maintain."));
    row->addWidget(headingLabel);

    captureCheck = new QCheckBox(getCaptureText(), this);
    // Set before the signal is connected, so that building the pane does not run captureOnOff and
    // save the settings.
    captureCheck->setChecked(captureRenders != 0);
    connect(captureCheck, &QCheckBox::toggled, this, &LuRendAlbumPane::captureOnOff);
    captureCheck->setWhatsThis(tr("<b>Capturing Renders:</b><br>Check this box to allow capturing renders to the Album, or "
                                  "uncheck it to temporarily disable the Album."));
    row->addWidget(captureCheck);

    iconView = new LuRendAlbumIconView(this);
    iconView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in viewport coordinates, which itemAt expects; over empty space the item is
    // null and the menu shows the preferences alone.
    connect(iconView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { iconContextMenuRequest(iconView->itemAt(at), iconView->viewport()->mapToGlobal(at)); });
    connect(iconView, &QListWidget::itemDoubleClicked, this, &LuRendAlbumPane::iconDoubleClicked);
    iconView->setWhatsThis(tr("<b>Render Album Thumbnails:</b><br>Displays a list of thumbnail icons for the renders "
                              "currently in the Album.<br><br>Right-click on a thumbnail to display additional options."));
    // The names count the renders since the program started, so a number may be missing.
    iconView->setToolTip(tr("Renders are numbered in the order they were made since the program started; a deleted "
                            "picture's number is not given again."));
    layout->addWidget(iconView);
}

void LuRendAlbumPane::connectRenderManager()
{
    // Without a render manager the pane still works, but no render reaches it by this signal.
    if (OxRenderMgr* manager = oxApp ? oxApp->getRenderMgr() : nullptr)
        connect(manager, &OxRenderMgr::renderFinished, this, &LuRendAlbumPane::slotRenderFinished);
}

QString LuRendAlbumPane::getCaptureText() const
{
    return QStringLiteral("Capture Renders (%1 x %2)").arg(maxDimX).arg(maxDimY);
}

// Album data.

int LuRendAlbumPane::addImage(QImage* image, QString& name)
{
    if (!image)
        return -1;
    // The name is a reference, so the caller learns the generated one. The counter is shared with
    // the renders: at 4 the picture becomes "EditImage 4", and the next finished render counts on
    // to 6. The number is used up even if the picture is refused below.
    if (name.isEmpty())
        name = QStringLiteral("EditImage %1").arg(imageCounter++);
    // One side over its limit is enough to refuse: with 2048 x 2048, a picture of 2048 x 2048 is
    // taken and one of 2049 x 100 is not.
    if (unsigned(image->width()) > maxDimX || unsigned(image->height()) > maxDimY)
        return -1;
    const QString path = uniqueFilePath(name);
    const QString folder = OxFileIO::getFilePath(path);
    // The folder may have been removed since the pane created it, or its parent may have been
    // missing then.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // The file is written before the list changes, so a failed save leaves the album as it was.
    if (OxImageMgr::saveImage(path, *image, -1) != 0)
        return -1;
    auto item = std::make_unique<LuRendAlbumImageItem>(path, name);
    // Made from the picture in memory, which saves reading the new file back.
    item->setThumbnail(LuRendAlbumImageItem::thumbnailOf(*image, iconSizeX, iconSizeY));
    int index = getImageCount();
    images.push_back(std::move(item));
    // Erasing an item also deletes its file, and the index follows the shift. With 10 of 10 held,
    // the new picture starts at index 10, one old one goes and 9 is returned. If the limit was
    // lowered from 10 to 5, six go at once and the result is 4. A limit of 0 removes the new
    // picture too and gives -1.
    while (images.size() > maxImages) {
        images.erase(images.begin());
        --index;
    }
    emit renderImageListChanged();
    refresh();
    return index;
}

int LuRendAlbumPane::captureImageFile(const QString& path)
{
    // An expected case while capturing is off, so it returns -1 without a warning.
    if (captureRenders == 0 || path.isEmpty())
        return -1;
    QImage image;
    if (OxImageMgr::loadImage(path, image, -1) != 0)
        return -1;
    // The counter is read but not raised here, since slotRenderFinished has already counted this
    // render.
    QString name = QStringLiteral("Render %1").arg(imageCounter);
    return addImage(&image, name);
}

void LuRendAlbumPane::slotRenderFinished(bool succeeded)
{
    if (!succeeded || !oxApp)
        return;
    const QString path = oxApp->getRenderMgr()->getLastSavedRenderPath();
    if (path.isEmpty())
        return;
    // Counted also while capturing is off: the names count the renders.
    ++imageCounter;
    captureImageFile(path);
    // addImage refreshes after a success; this call also covers a render that was refused or not
    // captured.
    refresh();
}

void LuRendAlbumPane::removeImage(int index)
{
    if (index < 0 || index >= getImageCount())
        return;
    // Later pictures move down by one: after removing index 2, the former 3 is found at 2. The
    // icon view still shows the old rows until the caller runs refresh.
    images.erase(images.begin() + index);
    emit renderImageListChanged();
}

void LuRendAlbumPane::clearImages()
{
    // Deletes the pictures' files with their items; as with removeImage, the icon view is left for
    // the caller to refresh.
    images.clear();
    emit renderImageListChanged();
}

LuRendAlbumImageItem* LuRendAlbumPane::getImageItem(int index) const
{
    // One comparison covers both ends, because -1 as unsigned becomes 4294967295 and is above any
    // possible size.
    return unsigned(index) < images.size() ? images[unsigned(index)].get() : nullptr;
}

int LuRendAlbumPane::getImageData(QImage& image, int index) const
{
    if (index < 0 || index >= getImageCount()) {
        albumWarning(QStringLiteral("Index out of range in LuRendAlbumPane::getImageData()"));
        return -1;
    }
    LuRendAlbumImageItem* item = getImageItem(index);
    if (!item)
        return -1;
    // Passes on the item's result: 0 for success, otherwise the image manager's error code.
    // Callers therefore test for != 0, which also catches the -1 of a bad index.
    return int(item->loadImage(image));
}

int LuRendAlbumPane::findImageIndex(const QImage*) const
{
    return -1;
}

void LuRendAlbumPane::getIconSize(int& x, int& y) const
{
    x = iconSizeX;
    y = iconSizeY;
}

void LuRendAlbumPane::setIconSize(int x, int y)
{
    iconSizeX = x;
    iconSizeY = y;
    saveAlbumSettings();
    // Updates the stored thumbnails; the icons on screen change at the next refresh.
    rebuildThumbnails();
}

void LuRendAlbumPane::setMaxImages(int count)
{
    // A negative count becomes 0 instead of a huge unsigned number. Pictures above a lowered limit
    // stay until addImage next trims the list.
    maxImages = count > 0 ? unsigned(count) : 0;
    saveAlbumSettings();
}

void LuRendAlbumPane::setMaxDimensions(int width, int height)
{
    maxDimX = unsigned(width);
    maxDimY = unsigned(height);
    // The caption contains the limits, so it has to follow them. Pictures already in the album are
    // not checked against the new ones.
    if (captureCheck)
        captureCheck->setText(getCaptureText());
    saveAlbumSettings();
}

void LuRendAlbumPane::getMaxDimensions(unsigned int& width, unsigned int& height) const
{
    width = maxDimX;
    height = maxDimY;
}

void LuRendAlbumPane::rebuildThumbnails()
{
    // Reads every full picture from its file again, so a larger icon gains real detail instead of
    // a stretched old thumbnail; the cost grows with the number and size of the pictures.
    for (const std::unique_ptr<LuRendAlbumImageItem>& item : images)
        item->makeThumbnail(iconSizeX, iconSizeY);
}

QString LuRendAlbumPane::getTempFilePath(const QString& name) const
{
    // Without an application, the system's temporary folder takes the place of the program's own.
    const QString temp = oxApp ? oxApp->getTempPath() : QDir::tempPath();
    return OxFileIO::changeFileExtension(
        temp + QLatin1Char('/') + g_folderName + QLatin1Char('/') + OxFileIO::sanitizedPathPart(name), QStringLiteral("jpg"));
}

QString LuRendAlbumPane::uniqueFilePath(const QString& name) const
{
    // Names need not be unique, files must: a second picture of a name gets
    // a numbered file so that removing one keeps the other's.
    const QString path = getTempFilePath(name);
    // Cut off so that the number goes before the extension.
    const QString stem = OxFileIO::changeFileExtension(path, QString());
    QString candidate = path;
    // Tries the plain name first, then _2, _3 and so on: a second picture whose file would be
    // a.jpg gets a_2.jpg. It ends because the album holds a finite number of items. Files on disk
    // that belong to no item do not count as in use.
    for (int number = 2; isFileInUse(candidate); ++number)
        candidate = stem + QStringLiteral("_%1.jpg").arg(number);
    return candidate;
}

bool LuRendAlbumPane::isFileInUse(const QString& path) const
{
    for (const std::unique_ptr<LuRendAlbumImageItem>& item : images)
        if (item->getFilePath() == path)
            return true;
    return false;
}

void LuRendAlbumPane::createTempFolder()
{
    // The name "temp" merely yields a path whose folder part is wanted; no such file is made.
    // mkdir creates one level and does nothing if the folder exists.
    QDir().mkdir(OxFileIO::getFilePath(getTempFilePath(QStringLiteral("temp"))));
}

// The pane.

void LuRendAlbumPane::refresh()
{
    headingLabel->setText(getHeaderText());
    refreshIconView();
}

void LuRendAlbumPane::refreshIconView()
{
    // Deletes the view's items and with them the current one, so currentIndex has to be read
    // before a refresh.
    iconView->clear();
    const QSize iconSize(iconSizeX, iconSizeY);
    iconView->setIconSize(iconSize);
    for (const std::unique_ptr<LuRendAlbumImageItem>& image : images) {
        // The view passed as parent takes the item in at the end and owns it. Adding in list order
        // is what makes a row equal to the album index.
        auto* item = new QListWidgetItem(QIcon(image->getThumbnail()), image->getName(), iconView);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    }
}

QString LuRendAlbumPane::getHeaderText()
{
    return QStringLiteral(" Renders : %1 of %2").arg(getImageCount()).arg(maxImages);
}

void LuRendAlbumPane::resizeEvent(QResizeEvent* event)
{
    OxPane::resizeEvent(event);
    refresh();
}

void LuRendAlbumPane::buildOptionsMenu(OxActionMenu* menu)
{
    menu->insertAction(QStringLiteral("OxRendAlbumPrefsIconSizeAction"), -1);
    menu->insertAction(QStringLiteral("OxRendAlbumPrefsRendCntAction"), -1);
    menu->insertAction(QStringLiteral("OxRendAlbumPrefsRendSizeAction"), -1);
}

void LuRendAlbumPane::iconContextMenuRequest(QListWidgetItem* item, QPoint)
{
    auto* menu = new QMenu(this);
    // These entries work on the view's current item, not on the item passed in, and are left out
    // where there is none under the mouse.
    if (item) {
        menu->addAction(QStringLiteral("Save As..."), this, &LuRendAlbumPane::fileSaveAs);
        menu->addSeparator();
        menu->addAction(QStringLiteral("Copy to Clipboard"), this, &LuRendAlbumPane::editCopyToClipboard);
        menu->addAction(QStringLiteral("Remove Image"), this, &LuRendAlbumPane::editRemove);
        menu->addSeparator();
    }
    QMenu* preferences = menu->addMenu(QStringLiteral("&Preferences"));
    preferences->addAction(QStringLiteral("Icon Size..."), this, &LuRendAlbumPane::editPrefsIconSize);
    preferences->addAction(QStringLiteral("Number of Renders..."), this, &LuRendAlbumPane::editPrefsRendCnt);
    preferences->addAction(QStringLiteral("Maximum Render Size..."), this, &LuRendAlbumPane::editPrefsMaxRendSize);
    // Blocks until the menu closes, with the chosen slot already run, so the menu can be deleted
    // right after.
    menu->exec(QCursor::pos());
    delete menu;
}

void LuRendAlbumPane::iconDoubleClicked(QListWidgetItem*)
{
    // No picture is passed, only the index of the current icon.
    if (iconView->currentItem())
        editViewImage(nullptr, currentIndex());
}

int LuRendAlbumPane::currentIndex() const
{
    QListWidgetItem* item = iconView->currentItem();
    return item ? iconView->row(item) : -1;
}

void LuRendAlbumPane::fileSaveAs()
{
    const int index = currentIndex();
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (index < 0 || !window)
        return;
    OxImageMgr* imageMgr = oxApp->getImageMgr();
    // Holds the picture's name as a proposal for the dialog and the chosen path after it.
    QString fileName = iconView->currentItem()->text();
    QImage image;
    // Loaded before the dialog opens, so an unreadable file is reported before the user has picked
    // a name.
    if (getImageData(image, index) != 0) {
        albumWarning(QStringLiteral("Failed to retrieve item image data in LuRendAlbumPane::fileSaveAs()..."));
        return;
    }
    const QString start = imageMgr->getImageSavePath() + QLatin1Char('/') + fileName;
    // A cancelled dialog saves nothing.
    if (!window->doImageDialog(false, fileName, this, start))
        return;
    if (!window->checkExistingFile(fileName))
        return;
    // The folder is remembered for next time only once the picture has really been saved there.
    if (OxImageMgr::saveImage(fileName, image, -1) == 0)
        imageMgr->setImageSavePath(OxFileIO::getFilePath(fileName));
}

void LuRendAlbumPane::editCopyToClipboard()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    // The clipboard gets the full picture from the file, not the thumbnail.
    QImage image;
    if (getImageData(image, index) != 0) {
        albumWarning(QStringLiteral("Failed to retrieve item image data in LuRendAlbumPane::editCopyToClipboard()..."));
        return;
    }
    QApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

void LuRendAlbumPane::editRemove()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    // The index was taken before the list changed; the refresh then brings the rows back in line
    // with the list.
    removeImage(index);
    refresh();
}

void LuRendAlbumPane::editRemoveImage(int index)
{
    removeImage(index);
    refresh();
}

void LuRendAlbumPane::editViewImage(QImage* image, int)
{
    // The index argument is not used: the picture's index comes from the current icon, and without
    // one no editor opens, even for a picture passed in.
    if (!iconView->currentItem())
        return;
    // Returns while the editor is still open, so the refresh below does not wait for the user's
    // edits.
    openRenderEditor(image, currentIndex());
    refresh();
}

void LuRendAlbumPane::editIconSize()
{
    // Runs the same dialog as the context menu and then tells listeners, even when the user
    // cancelled.
    editPrefsIconSize();
    emit renderImageListChanged();
}

void LuRendAlbumPane::editRendCnt()
{
    editPrefsRendCnt();
    emit renderImageListChanged();
}

void LuRendAlbumPane::editRendSize()
{
    editPrefsMaxRendSize();
    emit renderImageListChanged();
}

std::optional<int> LuRendAlbumPane::askPreference(int minimum, int maximum, int sensitivity, const QString& title,
                                                  const QString& label, int shown, const QString& help)
{
    auto* dialog = new LuIntSliderDlg(this, minimum, maximum, sensitivity);
    dialog->setTitles(title, label);
    dialog->setValue(shown);
    dialog->setWhatsThisText(help);
    dialog->resize(300, 100);
    // Stays empty when the dialog is cancelled, which keeps that apart from an accepted 0.
    std::optional<int> value;
    if (OxQuestions::execDialog(dialog) == QDialog::Accepted)
        value = dialog->getValue();
    // The value has been read by now; it lives in the dialog's slider and goes with it.
    delete dialog;
    return value;
}

void LuRendAlbumPane::editPrefsIconSize()
{
    // The condition tests whether there is an answer, not its value. One number sets both sides of
    // the square that thumbnails are fitted into.
    if (const std::optional<int> size =
            askPreference(24, 400, 1, QStringLiteral("Set Icon Size"), QStringLiteral("Icon pixel size:"), iconSizeX,
                          QStringLiteral("<b>Set Icon Size:</b><br>Drag the slider or enter a number to set the display "
                                         "size for the thumbnail icons.<br><br>The standard thumbnail icon size is 91 "
                                         "pixels.")))
        setIconSize(*size, *size);
    refresh();
}

void LuRendAlbumPane::editPrefsRendCnt()
{
    // The range starts at 0, and an accepted 0 is applied like any other number: the album then
    // keeps no new picture.
    if (const std::optional<int> count = askPreference(
            0, 30, 1, QStringLiteral("Render Limits"), QStringLiteral("Maximum Renders:"), int(maxImages),
            QStringLiteral("<b>Maximum Renders:</b><br>Drag the slider or enter a number to change the maximum number of "
                           "renders to be maintained in the Album.<br><br>Once the maximum has been reached, each new "
                           "render will remove the oldest image to make room for the new render.")))
        setMaxImages(*count);
    // Brings the new maximum into the heading. After lowering it to 5 with 10 pictures held, the
    // heading reads "10 of 5" until the next picture is added.
    refresh();
}

void LuRendAlbumPane::editPrefsMaxRendSize()
{
    // Shows the width limit alone and applies the answer to both sides, so limits that differed
    // become equal on Accept.
    if (const std::optional<int> side = askPreference(
            0, 10000, 100, QStringLiteral("Maximum Render Dimensions"), QStringLiteral("Maximum Image Pixel Dimensions:"),
            int(maxDimX),
            QStringLiteral(
                "<b>Maximum Image Pixel Dimensions:</b><br>Drag the slider or enter a number to set the maximum image "
                "size to be captured.<br><br>Setting this will limit the size of renders that are captured by the "
                "Album. The Album maintains the images in memory in an OS-independent graphics system, and these "
                "images can consume a fair amount of memory for large renders. Especially as the Album will usually be "
                "tracking multiple images.<br><br>The default setting is to only keep images up to maximum dimensions "
                "of 2048 x 2048, as this provides fairly responsive results in the Editor.<br><br>Adjust this setting "
                "to suit your available hardware and rendering requirements.")))
        setMaxDimensions(*side, *side);
    refresh();
}

void LuRendAlbumPane::captureOnOff(bool onOff)
{
    // Takes effect with the next finished render; pictures already held stay, and renders go on
    // being counted while this is 0.
    captureRenders = onOff ? 1 : 0;
    saveAlbumSettings();
}

void LuRendAlbumPane::iconMoved() {}

void LuRendAlbumPane::editExternal() {}
