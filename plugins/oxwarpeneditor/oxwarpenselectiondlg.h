#pragma once

#include "oxbasicdialog.h"

#include <QStringList>

class QListWidget;

// Lets the user choose among deformers: on OK every name of the caller's list
// whose row is not selected becomes empty, so the caller acts on the rest.
class OxWarpenSelectionDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxWarpenSelectionDlg(QStringList& names, const QString& label, bool multiSelection, QWidget* parent = nullptr);

    QListWidget* getTargetList() const { return m_targets; }

protected:
    void apply() override;

private:
    QStringList& m_names;
    QListWidget* m_targets;
};
