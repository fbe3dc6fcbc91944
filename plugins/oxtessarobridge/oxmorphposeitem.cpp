/*
 * Lets the user pick or drop the pose script of a source. The menu, the file dialog, a drop and
 * configuration text all end in setPoseFile, which updates column 1 and the option set together.
 * Whether the row reacts at all is decided by its parent, OxMorphReverseItem, through the enabled
 * state and the drop flag.
 */
#include "oxmorphposeitem.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfiledialog.h"
#include "oxfileio.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxq3popupmenu.h"
#include "oxquillen.h"
#include "oxscript.h"

#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

namespace {
const QString lastDirectoryKey = QStringLiteral("LastDirectory");
} // namespace

OxMorphPoseItem::OxMorphPoseItem(QTreeWidgetItem* parent, OxQuillen* options)
    : OxMorphSourceItem(parent, options, PoseKind, tr("Pose:"), QStringLiteral("Pose"))
{
    setPoseFile(QStringLiteral("None"));
}

void OxMorphPoseItem::editValue(const QPoint& pos, int)
{
    if (!isEnabled())
        return;
    OxQ3PopupMenu menu(treeWidget());
    menu.insertItem(tr("None"), 0);
    menu.addSeparator();
    menu.insertItem(tr("Browse..."), 1);
    switch (menu.chooseId(pos)) {
    case 0:
        setPoseFile(QStringLiteral("None"));
        break;
    case 1:
        // A cancelled dialog comes back as "None", so it also replaces a script chosen earlier.
        setPoseFile(browse());
        break;
    default:
        break;
    }
}

QString OxMorphPoseItem::browse() const
{
    // The braces matter: with parentheses this line would declare a function instead of an object.
    OxAppSettings settings{QString()};
    const QString filter = tr("Pose files (*.%1 *.%2 *.%3 *.%4)")
                               .arg(OxScript::s_OxaScriptBinaryExtension, OxScript::s_OxaScriptEncryptedBinaryExtension,
                                    OxScript::s_OxaScript1TextExtension, OxScript::s_OxaScript2TextExtension);
    QString file = OxFileDialog::getOpenFileName(oxApp ? oxApp->getInterface() : nullptr, tr("Choose a Pose file"),
                                                 settings.getStringValue(lastDirectoryKey), filter);
    if (file.isEmpty())
        return QStringLiteral("None");
    // Only a real choice moves the remembered directory; a cancelled dialog has already returned.
    settings.setStringValue(lastDirectoryKey, OxFileIO::getFilePath(file));
    return file;
}

void OxMorphPoseItem::setPoseFile(const QString& path)
{
    setText(1, tr(qPrintable(path)));
    options()->setPoseFile(path);
}

void OxMorphPoseItem::dropped(const QMimeData* data)
{
    // OxMorphReverseItem::setOn sets and clears the drop flag with its own value.
    if (!(flags() & Qt::ItemIsDropEnabled) || !data)
        return;
    QString path;
    // Only the first local file counts: a drop of a web address, a.txt and b.txt tries a.txt and
    // ignores the rest.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) {
            path = url.toLocalFile();
            break;
        }
    if (path.isEmpty())
        return;
    if (OxScript::isScriptFile(path)) {
        setPoseFile(path);
        return;
    }
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, tr("Error loading files"),
                          tr("Some Files dropped in the Quillen could not be imported as Pose files:") +
                              QStringLiteral("\n\t%1").arg(path),
                          QMessageBox::Ok);
}
