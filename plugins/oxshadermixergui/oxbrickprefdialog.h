#pragma once

#include "oxbrikcuserprefdlgui.h"

#include <QDialog>

class OxShaderMixerDockWidget;

// The preferences of one brick-user window: the user's name and whether the
// bricks show their outputs on the left. The window reads the answers.
class OxBrickPrefDialog : public QDialog, private OxBrikcUserPrefDlgUi {
    Q_OBJECT
public:
    OxBrickPrefDialog(const QString& title, OxShaderMixerDockWidget* window, QWidget* parent);

    QString getName() const;
    bool outputsLeft() const;
};
