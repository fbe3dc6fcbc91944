#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The list of installed tutorials: View (or a double-click) runs the chosen
// tutorial's script, Browse All Tutorials shows their folder in the library pane.
class OxStartupViewTutorialsDlg : public QDialog {
    Q_OBJECT
public:
    explicit OxStartupViewTutorialsDlg(QWidget* parent);

    QListWidget* getListBox() const { return m_list; }
    QStringList getScriptPaths() const { return m_paths; }
    void accept() override;

public Q_SLOTS:
    void viewTutorial();

private:
    QListWidget* m_list;
    QStringList m_paths;
};
