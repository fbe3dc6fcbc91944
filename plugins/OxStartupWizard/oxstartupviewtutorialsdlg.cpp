/*
 * Shows the tutorials of the catalogue as a list and runs the script of the chosen one. The
 * constructor reads the catalogue once and adds a list row and a script path for each entry it
 * gets; viewTutorial uses the row number to pick the path. The two must stay in the same order, so
 * sorting or removing rows means changing m_paths as well.
 */
#include "oxstartupviewtutorialsdlg.h"

#include "oxscript.h"
#include "oxstartupcontentbrowser.h"
#include "oxstartupdialoglayout.h"
#include "oxstartuptutorialcontent.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

OxStartupViewTutorialsDlg::OxStartupViewTutorialsDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags(OxStartupDialogLayout::windowFlags)), m_list(new QListWidget(this))
{
    setModal(false);
    OxStartupDialogLayout layout(this, QStringLiteral("OxViewTutorials"));
    m_list->setWhatsThis(QStringLiteral("List of Nuvora Video Demonstrations / Tutorials"));
    layout.body()->addWidget(m_list);
    QPushButton* browse = layout.addButton(tr("&Browse All Tutorials"), 120,
                                           "<b>Browse :</b><br>Click here to browse all of the Video Demonstrations / Tutorials");
    QPushButton* view = layout.addButton(tr("&View"), 80,
                                         "<b>View :</b><br>Click here to view the selected Video Demonstration / Tutorial", true);
    QPushButton* close = layout.addButton(tr("&Close"), 80, "<b>Close :</b><br>Click here to continue and start Nuvora.");
    // Browse goes through the overridden accept(), which shows the library folder before closing.
    // View leaves the dialog open, so several tutorials can be started in turn.
    connect(browse, &QPushButton::clicked, this, &QDialog::accept);
    connect(view, &QPushButton::clicked, this, &OxStartupViewTutorialsDlg::viewTutorial);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    OxStartupTutorialContent tutorials;
    if (tutorials.loadTutorials()) {
        QString path, description;
        QPixmap icon;
        while (tutorials.nextTutorial(path, icon, description)) {
            new QListWidgetItem(QIcon(icon), description, m_list);
            m_paths << path;
        }
    }
    // An empty list has no row 0, so currentRow() stays -1 and viewTutorial returns at its range
    // check.
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &OxStartupViewTutorialsDlg::viewTutorial);
    layout.finish(QSize(320, 343));
}

void OxStartupViewTutorialsDlg::viewTutorial()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_paths.size())
        return;
    OxScript script(QString{});
    if (script.loadFromFile(m_paths[row]))
        script.execute();
}

void OxStartupViewTutorialsDlg::accept()
{
    OxStartupContentBrowser().browseTutorials();
    QDialog::accept();
}
