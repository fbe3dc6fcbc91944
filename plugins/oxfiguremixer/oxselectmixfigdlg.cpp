/*
 * Offers the hub's figure controls below an "All" entry, so a row is the figure's index plus one:
 * figure 2 is row 3 and -1 is row 0. The choice is read from m_row, which follows the combo box
 * only on apply.
 */
#include "oxselectmixfigdlg.h"

#include "oxapp.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxhelpmgr.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

OxSelectMixFigDlg::OxSelectMixFigDlg(QWidget* parent, OxFigureMixerHub* hub)
    : OxBasicDialog(parent, QStringLiteral("FitTo")), m_combo(new QComboBox(this)), m_row(hub->getFigureToUpdate() + 1)
{
    setWindowTitle(tr("Select Injection Target"));
    addWidget(new QLabel(tr("Select Injection Target:"), this), 0);
    m_combo->setObjectName(QStringLiteral("FigureMixerCombo"));
    m_combo->addItem(tr("All"));
    for (int i = 0; i < hub->getNumControls(); ++i)
        m_combo->addItem(hub->getControl(i)->getLabel());
    addWidget(m_combo, 0);
    // The question has no way out but a choice.
    getCancelButton()->hide();
    setFixedSize(minimumSizeHint());
    // Set once the entries exist, since a combo box cannot select a row it does not have yet.
    m_combo->setCurrentIndex(m_row);
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(m_combo, windowTitle(), tr("The figure of the mix that the change belongs to."));
}

void OxSelectMixFigDlg::setSelectedFigure(int figure)
{
    m_row = figure + 1;
    m_combo->setCurrentIndex(m_row);
}

void OxSelectMixFigDlg::apply()
{
    m_row = m_combo->currentIndex();
    OxBasicDialog::apply();
}
