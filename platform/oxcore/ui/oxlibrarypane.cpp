#include "oxlibrarypane.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oximportmgr.h"
#include "oxscript.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int libraryPathRole = Qt::UserRole;
}

OxLibraryPane::OxLibraryPane() : OxPane(tr("Library")), m_list(new QListWidget(this)), m_hint(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint);
    layout->addWidget(m_list, 1);
    m_hint->setObjectName(QStringLiteral("OxLibraryHint"));
    m_hint->setWordWrap(true);
    m_hint->setMargin(style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    showHint();
    m_list->setObjectName(QStringLiteral("OxLibraryList"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &OxLibraryPane::openItem);
}

OxLibraryPane::~OxLibraryPane() = default;

QString OxLibraryPane::getCurrentFolder() const
{
    return m_folder ? m_folder->getFullPath() : QString();
}

void OxLibraryPane::setCurrentFolder(const QString& path)
{
    m_list->clear();
    m_folder = std::make_unique<OxContentFolder>(path);
    m_folder->loadFolders();
    m_folder->loadFiles();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QString parent = QFileInfo(m_folder->getFullPath()).absolutePath();
    if (parent != m_folder->getFullPath())
        addRow(parent, style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
    for (OxContentFolder* folder = m_folder->getFirstFolder(); folder; folder = folder->getNext())
        addRow(folder->getFullPath(), folderIcon, folder->getFolderName());
    for (OxContentFile* file = m_folder->getFirstFile(); file; file = file->getNext())
        addRow(file->getFullPath(), QIcon(file->getIcon()), file->getName());
    showHint();
}

void OxLibraryPane::showHint()
{
    if (!m_folder)
        m_hint->setText(tr("No content folder is open. The startup wizard's Browse All Tutorials opens one here; "
                           "File > Import brings figures, props and poses into the scene."));
    else
        m_hint->setText(tr("%1 holds no figures, props, poses or scripts. Copy such files into it, "
                           "or double-click \"..\" to go up.")
                            .arg(QDir::toNativeSeparators(m_folder->getFullPath())));
    // ".." alone leaves the folder empty.
    m_hint->setVisible(!m_folder || m_list->count() <= (m_list->count() && m_list->item(0)->text() == QLatin1String("..")));
}

void OxLibraryPane::addRow(const QString& path, const QIcon& icon, const QString& text)
{
    auto* item = new QListWidgetItem(icon, text, m_list);
    item->setData(libraryPathRole, path);
}

void OxLibraryPane::openItem(QListWidgetItem* item)
{
    if (!item || !oxApp)
        return;
    const QString path = item->data(libraryPathRole).toString();
    if (QFileInfo(path).isDir())
        setCurrentFolder(path);
    else if (OxScript::isScriptFile(path))
        oxApp->runScriptFile(path);
    else
        oxApp->getImportMgr()->importFile(path, true);
}

void OxLibraryPane::restoreSettings(OxAppSettings& settings)
{
    OxPane::restoreSettings(settings);
    // Opened from the Window menu or by whoever shows a folder in it.
    hidePane();
}
