#pragma once

#include "oxbasicdialog.h"

class QPlainTextEdit;

// Asks for the name a frozen mix takes.
class OxFreezeMixFigDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxFreezeMixFigDlg(QWidget* parent, const QString& proposedName);

    // The name confirmed with OK; empty before.
    QString getFigureName() const { return m_figureName; }

protected:
    void apply() override;

private:
    QString m_figureName;
    QPlainTextEdit* m_edit;
};
