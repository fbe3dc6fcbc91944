#include "oxwarpenselectiondlg.h"

#include "oxhelpmgr.h"
#include "oxstyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

OxWarpenSelectionDlg::OxWarpenSelectionDlg(QStringList& names, const QString& label, bool multiSelection, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("WarpenSelectionDlg")), m_names(names), m_targets(new QListWidget(this))
{
    setWindowTitle(tr("Warpener Selection"));
    auto* grid = new QGridLayout;
    grid->setSpacing(OxStyle::customMetric(OxStyle::MarginMetric));
    grid->addWidget(new QLabel(label, this), 0, 0, 1, 2);
    m_targets->setObjectName(QStringLiteral("WarpenTargets"));
    m_targets->setSelectionMode(multiSelection ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    m_targets->addItems(names);
    grid->addWidget(m_targets, 1, 0, 1, 2);
    addLayout(grid, 1);
    OxHelpMgr::setWidgetHelp(m_targets, tr("Warpeners"), tr("The Warpeners the action applies to; choose one or more."));
    setFixedSize(350, 300);
}

void OxWarpenSelectionDlg::apply()
{
    for (int row = 0; row < m_names.size(); ++row)
        if (!m_targets->item(row) || !m_targets->item(row)->isSelected())
            m_names[row].clear();
}
