/*
 * Builds a small dialog with a name field and a type list side by side, each under its prompt. The
 * widgets are created first, languageChange then fills in the texts, and the size is fixed last,
 * when the texts are known.
 */
#include "oxnameblockdlg.h"

#include "namedialogsize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtDebug>

OxNameBlockDlg::OxNameBlockDlg(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("OxNameBlockDlg")), lbl(new QLabel), m_name(new QLineEdit), m_typeLbl(new QLabel),
      m_type(new QComboBox)
{
    lbl->setObjectName(QStringLiteral("lbl"));
    m_typeLbl->setObjectName(QStringLiteral("lbl"));
    m_name->setObjectName(QStringLiteral("m_name"));
    m_type->setObjectName(QStringLiteral("m_type"));
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lbl, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_typeLbl, 0, 1);
    grid->addWidget(m_type, 1, 1);
    addWidget(fields);
    languageChange();
    fixNameDialogSize(this);
    m_name->setFocus();
}

void OxNameBlockDlg::OxDialog_destroyed(QObject*)
{
    qWarning("OxNameBlockDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}

// Serves as the first fill as well as a refill: a later call empties the name and rebuilds the
// type list, so a typed name and a chosen type are lost.
void OxNameBlockDlg::languageChange()
{
    setWindowTitle(tr("Shader Builder : New Light Shader"));
    m_name->clear();
    lbl->setText(tr("Enter a name for the light shader:"));
    m_typeLbl->setText(tr("Type:"));
    m_type->clear();
    m_type->addItems({tr("Null (GI/Area/Etc.)"), tr("Distant"), tr("Spot"), tr("Point")});
}
