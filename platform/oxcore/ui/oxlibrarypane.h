#pragma once

#include "oxpane.h"

#include <memory>

class OxContentFolder;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The "Library" pane: the sub-folders and files of one content folder with
// their icons. A double-click opens a folder, runs a script and imports any
// other file as File > Import does.
class OXCORE_EXPORT OxLibraryPane : public OxPane {
    Q_OBJECT
public:
    OxLibraryPane();
    ~OxLibraryPane() override;

    QString getCurrentFolder() const;
    QListWidget* getListWidget() const { return m_list; }

public Q_SLOTS:
    void setCurrentFolder(const QString& path);
    // Opens, runs or imports what a row names, as a double-click does.
    void openItem(QListWidgetItem* item);
    void restoreSettings(OxAppSettings& settings) override;

private:
    void addRow(const QString& path, const QIcon& icon, const QString& text);
    // An empty pane tells how to fill it.
    void showHint();

    QListWidget* m_list;
    QLabel* m_hint;
    std::unique_ptr<OxContentFolder> m_folder;
};
