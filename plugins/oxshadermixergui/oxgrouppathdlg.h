#pragma once

#include "oxbasicdialog.h"

#include <QString>
#include <QStringList>

class OxPathSelectionWgt;

// Asks for one text, a property group path or a property name, offering
// ready-made values. Shown with exec(); getPath() holds the answer.
class OxGroupPathDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxGroupPathDlg(QWidget* parent, const QString& textLabel, const QString& defaultsLabel, const QString& name);

    void setDefaults(const QStringList& defaults);
    void setPath(const QString& path);
    QString getPath() const;

private:
    OxPathSelectionWgt* m_selection;
};
