#pragma once

#include "oxpane.h"

#include <memory>

class OxContentFolder;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The "Library" pane: the content folders, which the user adds, removes and
// orders here (kept by the content manager in the settings), and the
// sub-folders and files of the one chosen, with their icons. A double-click
// opens a folder, runs a script and imports any other file as File > Import
// does.
class OXCORE_EXPORT OxLibraryPane : public OxPane {
    Q_OBJECT
public:
    OxLibraryPane();
    ~OxLibraryPane() override;

    QString getCurrentFolder() const;
    QListWidget* getListWidget() const { return m_list; }
    QComboBox* getFolderBox() const { return m_folders; }

public Q_SLOTS:
    void setCurrentFolder(const QString& path);
    // Opens, runs or imports what a row names, as a double-click does.
    void openItem(QListWidgetItem* item);
    void restoreSettings(OxAppSettings& settings) override;
    // Asks for a folder and appends it to the content folders.
    void addContentFolder();
    // Takes the chosen folder off the content folders (the files stay).
    void removeContentFolder();
    // Moves the chosen folder one place earlier (-1) or later (1) in the search order.
    void moveContentFolder(int step);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addRow(const QString& path, const QIcon& icon, const QString& text);
    // An empty pane tells how to fill it.
    void showHint();
    // Lists the content manager's folders, `chosen` (when listed) shown.
    void listContentFolders(const QString& chosen);
    void storeContentFolders(const QStringList& folders, const QString& chosen);
    QStringList contentFolders() const;

    QComboBox* m_folders;
    QListWidget* m_list;
    QLabel* m_hint;
    std::unique_ptr<OxContentFolder> m_folder;
};
