#pragma once

#include "oxvariableinputaction.h"

#include <QMessageBox>

// "Remove Input...": after confirmation removes the brick's last input (its
// slot removeLastInput()).
class OxRemoveInputAction : public OxVariableInputAction {
    Q_OBJECT
public Q_SLOTS:
    void doTrigger() override;

protected:
    // `defaultButton` is the button Enter chooses; none lets the dialog pick.
    explicit OxRemoveInputAction(const char* brickClass, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

private:
    const QMessageBox::StandardButton m_defaultButton;
};
