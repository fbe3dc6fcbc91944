#pragma once

#include "oxbasicdialog.h"

class QComboBox;
class QLineEdit;

// Picks a property-group path from the selection's paths or takes a typed
// one; the path is taken from the line edit when the dialog is accepted.
class OxCreatePropertyGroupDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxCreatePropertyGroupDlg(QWidget* parent, const QString& name);

    QString group() const { return m_group; }
    // The path the dialog gives when it is cancelled; the line edit stays as it is.
    void setGroupPath(const QString& path) { m_group = path; }

public Q_SLOTS:
    // Writes `path` into the line edit.
    void setGroup(const QString& path);

protected:
    void apply() override;

private:
    QString m_group;
    QComboBox* m_paths;
    QLineEdit* m_edit;
};
