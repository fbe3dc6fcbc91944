/*
 * Shows one content folder at a time and edits the list of content folders. The box at the top
 * lists the content manager's folders, and setCurrentFolder fills the rows below from the one
 * chosen; a double-click goes through openItem, which may lead back to setCurrentFolder. Adding,
 * removing and moving each work on a copy of the folder list and hand it to storeContentFolders,
 * which stores it, refills the box and shows the chosen folder. The order in the box is the
 * manager's order, and the methods rely on that when they use the box's index.
 */
#include "oxlibrarypane.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oxcontentmgr.h"
#include "oxfiledialog.h"
#include "oximportmgr.h"
#include "oxscript.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The item data that holds a row's full path; its text is only a display name.
constexpr int libraryPathRole = Qt::UserRole;
}

OxLibraryPane::OxLibraryPane()
    : OxPane(tr("Library")), m_folders(new QComboBox(this)), m_list(new QListWidget(this)), m_hint(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(2);
    m_folders->setObjectName(QStringLiteral("OxLibraryFolders"));
    m_folders->setToolTip(tr("The content folder shown below"));
    m_folders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folderRow->addWidget(m_folders, 1);
    layout->addLayout(folderRow);
    layout->addWidget(m_hint);
    layout->addWidget(m_list, 1);
    m_hint->setObjectName(QStringLiteral("OxLibraryHint"));
    m_hint->setWordWrap(true);
    m_hint->setMargin(style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    // Appends a button to the folder row, so the buttons stand right of the box in the order of
    // the calls below.
    const auto addButton = [&](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        folderRow->addWidget(button);
        return button;
    };
    connect(addButton("OxLibraryAddFolder", QStyle::SP_FileDialogNewFolder, tr("Add a content folder...")), &QToolButton::clicked,
            this, &OxLibraryPane::addContentFolder);
    connect(addButton("OxLibraryRemoveFolder", QStyle::SP_DialogDiscardButton,
                      tr("Take the content folder off the list (its files stay)")),
            &QToolButton::clicked, this, &OxLibraryPane::removeContentFolder);
    connect(addButton("OxLibraryFolderUp", QStyle::SP_ArrowUp, tr("Search the content folder earlier")), &QToolButton::clicked,
            this, [this] { moveContentFolder(-1); });
    connect(addButton("OxLibraryFolderDown", QStyle::SP_ArrowDown, tr("Search the content folder later")), &QToolButton::clicked,
            this, [this] { moveContentFolder(1); });
    m_list->setObjectName(QStringLiteral("OxLibraryList"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &OxLibraryPane::openItem);
    // activated comes only from the user's choice, so refilling the box in code does not open a
    // folder.
    connect(m_folders, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { setCurrentFolder(m_folders->itemData(index).toString()); });
}

// Defined here, where OxContentFolder is a complete type, as the unique_ptr member needs for
// deleting it.
OxLibraryPane::~OxLibraryPane() = default;

QString OxLibraryPane::getCurrentFolder() const
{
    // Empty until a folder has been opened.
    return m_folder ? m_folder->getFullPath() : QString();
}

// Reads the folder afresh each time, so calling it with the current path refreshes the rows.
// `path` must not refer to data inside a row, since the rows are deleted first.
void OxLibraryPane::setCurrentFolder(const QString& path)
{
    m_list->clear();
    m_folder = std::make_unique<OxContentFolder>(path);
    m_folder->loadFolders();
    m_folder->loadFiles();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QString parent = QFileInfo(m_folder->getFullPath()).absolutePath();
    // The top of a file system is its own parent and gets no ".." row. For "/a/b" the row leads to
    // "/a".
    if (parent != m_folder->getFullPath())
        addRow(parent, style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
    // Sub-folders come before files; both are linked lists that end in null.
    for (OxContentFolder* folder = m_folder->getFirstFolder(); folder; folder = folder->getNext())
        addRow(folder->getFullPath(), folderIcon, folder->getFolderName());
    for (OxContentFile* file = m_folder->getFirstFile(); file; file = file->getNext())
        addRow(file->getFullPath(), QIcon(file->getIcon()), file->getName());
    showHint();
}

// The hint shows when no row but ".." exists. The comparison counts that row as 1: an empty list
// gives 0 <= 0 and ".." alone 1 <= 1, both shown; ".." with two files gives 3 <= 1, hidden.
void OxLibraryPane::showHint()
{
    if (!m_folder)
        m_hint->setText(tr("No content folder is open. Add one with the folder button above; "
                           "File > Import brings figures, props and poses into the scene."));
    else
        m_hint->setText(tr("%1 holds no figures, props, poses or scripts. Copy such files into it, add another "
                           "content folder with the folder button above, or double-click \"..\" to go up; "
                           "File > Import brings files into the scene.")
                            .arg(QDir::toNativeSeparators(m_folder->getFullPath())));
    // ".." alone leaves the folder empty.
    m_hint->setVisible(!m_folder || m_list->count() <= (m_list->count() && m_list->item(0)->text() == QLatin1String("..")));
}

void OxLibraryPane::addRow(const QString& path, const QIcon& icon, const QString& text)
{
    // Constructing the item with the list as parent appends it and gives the list ownership.
    auto* item = new QListWidgetItem(icon, text, m_list);
    item->setData(libraryPathRole, path);
}

void OxLibraryPane::openItem(QListWidgetItem* item)
{
    if (!item || !oxApp)
        return;
    // A copy, because opening a folder clears the list and deletes `item`.
    const QString path = item->data(libraryPathRole).toString();
    // Folders are tested first, then scripts; whatever remains goes to the importer.
    if (QFileInfo(path).isDir())
        setCurrentFolder(path);
    else if (OxScript::isScriptFile(path))
        oxApp->runScriptFile(path);
    else
        oxApp->getImportMgr()->importFile(path, true);
}

void OxLibraryPane::restoreSettings(OxAppSettings& settings)
{
    // The base class restores first, so that hiding the pane has the last word over a stored
    // visible state.
    OxPane::restoreSettings(settings);
    // Opened from the Window menu or by whoever shows a folder in it.
    hidePane();
}

void OxLibraryPane::showEvent(QShowEvent* event)
{
    OxPane::showEvent(event);
    // The box is refilled at each showing, as the manager's folders may have changed meanwhile;
    // the folder chosen before stays chosen if it is still listed.
    listContentFolders(m_folders->currentData().toString());
    // A pane opened on nothing shows the first content folder.
    if (!m_folder && m_folders->count() > 0)
        setCurrentFolder(m_folders->itemData(0).toString());
}

QStringList OxLibraryPane::contentFolders() const
{
    QStringList folders;
    const OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr;
    // Without an application or content manager the loop does not run and the list is empty.
    for (int i = 0; content && i < content->getNumContentDirectories(); ++i)
        folders << content->getContentDirectoryPath(i);
    return folders;
}

void OxLibraryPane::listContentFolders(const QString& chosen)
{
    m_folders->clear();
    // The user sees native separators, while the item data keeps the manager's path for lookups
    // and opening.
    for (const QString& folder : contentFolders())
        m_folders->addItem(style()->standardIcon(QStyle::SP_DirIcon), QDir::toNativeSeparators(folder), folder);
    // findData gives -1 for a folder not listed, which qMax turns into the first entry.
    m_folders->setCurrentIndex(qMax(0, m_folders->findData(chosen)));
}

void OxLibraryPane::storeContentFolders(const QStringList& folders, const QString& chosen)
{
    if (OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr)
        content->setContentDirectories(folders);
    // The box is read back from the manager, not from `folders`, so it shows what the manager now
    // holds.
    listContentFolders(chosen);
    if (m_folders->count() > 0)
        setCurrentFolder(m_folders->currentData().toString());
    else
        m_list->clear();
}

void OxLibraryPane::addContentFolder()
{
    const QString chosen = OxFileDialog::getExistingDirectory(oxApp ? oxApp->getDialogParent() : nullptr,
                                                              tr("Add Content Folder"), getCurrentFolder());
    if (chosen.isEmpty())
        return;
    // Brought to one absolute form so that the same folder is recognised as a duplicate below:
    // "/a/x/../b" becomes "/a/b".
    const QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    // The user's first folder takes the place of the default one.
    const OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr;
    QStringList folders = content && content->hasUserContentDirectories() ? contentFolders() : QStringList();
    // A folder already listed is not added twice, but it still becomes the one shown.
    if (!folders.contains(folder))
        folders << folder;
    storeContentFolders(folders, folder);
}

void OxLibraryPane::removeContentFolder()
{
    QStringList folders = contentFolders();
    const int index = m_folders->currentIndex();
    // The index is checked against the manager's present list, which may be shorter than the box;
    // -1 means an empty box.
    if (index < 0 || index >= folders.size())
        return;
    folders.removeAt(index);
    // The folder that moved into the gap is shown next, or the new last one: of three folders,
    // removing index 2 picks index 1. Removing the only one gives index -1, for which value()
    // returns an empty string.
    storeContentFolders(folders, folders.value(qMin(index, folders.size() - 1)));
}

void OxLibraryPane::moveContentFolder(int step)
{
    QStringList folders = contentFolders();
    const int index = m_folders->currentIndex();
    // Moving past either end does nothing: with three folders, index 2 and step 1 would lead to 3.
    if (index < 0 || index >= folders.size() || index + step < 0 || index + step >= folders.size())
        return;
    folders.move(index, index + step);
    // Chosen by its new index, so the moved folder stays selected and can be moved again.
    storeContentFolders(folders, folders.at(index + step));
}
