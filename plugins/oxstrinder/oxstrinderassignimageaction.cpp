/*
 * Lets the user pick an image and stores its path and a matching scale on the current pose dot.
 * storedPath decides the form of the path: relative for a file in the resources folder, otherwise
 * absolute or that of a fresh copy made by copyIntoResources. An empty string from these steps
 * means stop, and executeAction then leaves the pose as it was.
 */
#include "oxstrinderassignimageaction.h"

#include "oxapp.h"
#include "oxfiledialog.h"
#include "oxfileio.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpose.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const kImageFilter = "Images (*.png *.gif)";
// How the platform compares file paths.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// Works on the text of the path: ".." parts and doubled slashes go, symbolic links stay. The file
// need not exist, which matters for the destination of a copy.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QWidget* dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}
} // namespace

OxStrinderAssignImageAction::OxStrinderAssignImageAction()
    : OxStrinderActionBase(tr("Assign Image"), tr("Assigns an image to the currently selected pose dot."))
{
    setObjectName(QStringLiteral("OxStrinderAssignImageAction"));
}

QString OxStrinderAssignImageAction::pathInFolder(const QString& path, const QString& folder)
{
    const QString file = cleanAbsolute(path);
    QString root = cleanAbsolute(folder);
    // The closing slash keeps "/res2/a.png" from counting as inside "/res".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (!file.startsWith(root, kPathCase))
        return QString();
    // Keeps the root's last slash: with root "/res/" of length 5, "/res/sub/a.png" is cut at 4 and
    // gives "/sub/a.png".
    return file.mid(root.length() - 1);
}

void OxStrinderAssignImageAction::executeAction()
{
    OxStrinderPose* pose = getCurrentPose();
    if (!pose || !oxApp)
        return;
    // getCurrentPose goes through the active layer, so having a pose means there is a layer too.
    OxStrinderLayer* layer = getActiveLayer();
    const QString resources = oxApp->getResourcesPath();
    const QString image = OxFileDialog::getOpenFileName(oxApp->getInterface(), tr("Select an image for the pose"), resources,
                                                        QLatin1String(kImageFilter));
    if (image.isEmpty())
        return;
    const QString path = storedPath(image, resources);
    if (path.isEmpty())
        return;
    pose->setImagePath(path);
    OxStrinderLayerView* view = layer->getView();
    // The scale is the inverse of the view's zoom: at zoom 2 the picture gets 0.5, and without a
    // view 1.
    pose->setImageScale(1.0 / double(view ? view->getZoom() : 1.0f));
    if (view) {
        view->hide();
        view->show();
    }
}

QString OxStrinderAssignImageAction::storedPath(const QString& image, const QString& resources) const
{
    const QString inside = pathInFolder(image, resources);
    if (!inside.isEmpty())
        return inside;
    // An answer other than Yes or No, such as Cancel, ends in the default branch and stops the
    // command.
    switch (OxMessageBox::warning(dialogParent(), tr("Image not in resources"),
                                  tr("If an image is not located in the resources directory it will be saved with an "
                                     "absolute path.\nWould you like to copy the image to the resources directory?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::No:
        return cleanAbsolute(image);
    case QMessageBox::Yes:
        return copyIntoResources(image, resources);
    default:
        return QString();
    }
}

QString OxStrinderAssignImageAction::copyIntoResources(const QString& image, const QString& resources) const
{
    QString destination = OxFileDialog::getSaveFileName(oxApp->getInterface(), tr("Choose a directory to copy the image to"),
                                                        resources + QLatin1Char('/') + OxFileIO::getShortFileName(image),
                                                        QLatin1String(kImageFilter));
    if (destination.isEmpty())
        return QString();
    // The file dialog only starts in the resources folder; the user can leave it, so the choice is
    // checked afterwards.
    if (pathInFolder(destination, resources).isEmpty()) {
        OxMessageBox::warning(dialogParent(), tr("Image not in resources"),
                              tr("You did not select a directory in the resources folder."), QMessageBox::Ok);
        return QString();
    }
    // The copy takes the source's extension: a.png saved as b.gif becomes b.png.
    const QString extension = OxFileIO::getFileExtension(image);
    if (OxFileIO::getFileExtension(destination) != extension)
        destination = OxFileIO::getFilePath(destination) + QLatin1Char('/') + OxFileIO::getBaseFileName(destination) +
                      QLatin1Char('.') + extension;
    // Asked after the extension is settled, so the question is about the name that will really be
    // written.
    if (QFile::exists(destination) &&
        OxMessageBox::warning(dialogParent(), tr("File already exists"),
                              tr("A file by that name already exists.  Do you wish to replace file: %1")
                                  .arg(OxFileIO::getShortFileName(destination)),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes) != QMessageBox::Yes)
        return QString();
    // A failed copy also returns empty, so the pose is not pointed at a copy that was not made.
    if (!OxFileIO::copyFile(image, destination, false)) {
        OxMessageBox::warning(dialogParent(), tr("Image not copied"),
                              tr("The image could not be copied to %1.").arg(QDir::toNativeSeparators(destination)),
                              QMessageBox::Ok);
        return QString();
    }
    // Changing the extension left the folder alone, so the destination still lies inside the
    // resources folder.
    return pathInFolder(destination, resources);
}
