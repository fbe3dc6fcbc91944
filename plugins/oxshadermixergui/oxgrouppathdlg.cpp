/*
 * Forwards defaults and text to one OxPathSelectionWgt and keeps no copy, so getPath() reads what
 * the field holds at that moment.
 */
#include "oxgrouppathdlg.h"

#include "oxpathselectionwgt.h"

OxGroupPathDlg::OxGroupPathDlg(QWidget* parent, const QString& textLabel, const QString& defaultsLabel, const QString& name)
    : OxBasicDialog(parent, name), m_selection(new OxPathSelectionWgt(this, textLabel, defaultsLabel, QString()))
{
    addWidget(m_selection, 0);
    setWindowTitle(tr("Create New Property Group Path..."));
}

void OxGroupPathDlg::setDefaults(const QStringList& defaults)
{
    // Non-empty defaults also replace the text, so call setPath() after this.
    m_selection->setDefaults(defaults);
}

void OxGroupPathDlg::setPath(const QString& path)
{
    m_selection->setText(path);
}

QString OxGroupPathDlg::getPath() const
{
    return m_selection->getText();
}
