#pragma once

#include "oxbrickyardprefsdlg.h"

#include <QDialog>

// The mixer's general preferences: the side of the brick yard and the
// orientation of windows opened later, kept in the "BrickYard" settings.
class OxGenerealPrefDialog : public QDialog, private OxBrickYardPrefsDlg {
    Q_OBJECT
public:
    OxGenerealPrefDialog(const QString& title, QWidget* parent);

public Q_SLOTS:
    // Stores both choices, then closes the dialog as accepted.
    void accept() override;
};
