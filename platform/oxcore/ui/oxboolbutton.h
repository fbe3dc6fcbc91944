#pragma once

#include "oxcore_export.h"

#include <QPushButton>

// A two-state toggle that names its state: it shows the on text while
// checked and the off text otherwise. toggled(bool) reports every change.
class OXCORE_EXPORT OxBoolButton : public QPushButton {
    Q_OBJECT
public:
    OxBoolButton(QWidget* parent, const QString& onText, const QString& offText, const QString& name = QString());

    // 1 while on, 0 while off.
    int getState() const { return isChecked() ? 1 : 0; }
    // Any non-zero state is on.
    void setState(int state) { setChecked(state != 0); }

private:
    void showState(bool on);
    QString m_onText;
    QString m_offText;
};
