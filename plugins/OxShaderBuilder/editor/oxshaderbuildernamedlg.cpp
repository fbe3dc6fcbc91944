/*
 * Builds a dialog holding a prompt label and a line edit, which the caller fills in and reads
 * through the two public pointers; keyboard focus starts in the edit.
 */
#include "oxshaderbuildernamedlg.h"

#include "namedialogsize.h"

#include <QLabel>
#include <QLineEdit>
#include <QtDebug>

OxShaderBuilderNameDlg::OxShaderBuilderNameDlg(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("OxShaderBuilderNameDlg")), m_lbl(new QLabel), m_name(new QLineEdit)
{
    m_lbl->setObjectName(QStringLiteral("m_lbl"));
    m_name->setObjectName(QStringLiteral("m_name"));
    addWidget(m_lbl);
    addWidget(m_name);
    fixNameDialogSize(this);
    m_name->setFocus();
}

void OxShaderBuilderNameDlg::OxDialog_destroyed(QObject*)
{
    qWarning("OxShaderBuilderNameDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}
