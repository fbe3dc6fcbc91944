#include "oxlibrarypane.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oximportmgr.h"
#include "oxscript.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int libraryPathRole = Qt::UserRole;
}

OxLibraryPane::OxLibraryPane() : OxPane(tr("Library")), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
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
