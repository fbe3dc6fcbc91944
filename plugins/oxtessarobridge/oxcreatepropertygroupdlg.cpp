/*
 * Offers the selection's group paths in a combo box and copies a picked one into a line edit,
 * whose text becomes the result in apply(). The list is read once, during construction.
 */
#include "oxcreatepropertygroupdlg.h"

#include "oxpropertygroupmenu.h"

#include <QComboBox>
#include <QLineEdit>

OxCreatePropertyGroupDlg::OxCreatePropertyGroupDlg(QWidget* parent, const QString& name) : OxBasicDialog(parent, name)
{
    setWindowTitle(tr("Create Property Group"));
    m_paths = new QComboBox(this);
    m_paths->setObjectName(QStringLiteral("QPKCreatePropGroupList"));
    m_paths->addItems(OxPropertyGroupMenu::selectionGroupPaths());
    addWidget(m_paths, 0);
    // textActivated fires only when the user picks an entry, so filling the box above leaves the
    // edit empty.
    connect(m_paths, &QComboBox::textActivated, this, &OxCreatePropertyGroupDlg::setGroup);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("QPKCreatePropGroupEdit"));
    addWidget(m_edit, 0);
    addStretch(100);
}

void OxCreatePropertyGroupDlg::setGroup(const QString& path)
{
    m_edit->setText(path);
}

void OxCreatePropertyGroupDlg::apply()
{
    m_group = m_edit->text();
}
