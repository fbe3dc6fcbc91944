#pragma once

#include <QString>

class QWidget;

// Qt 3's two-button question, answered through the questions seam
// (OxMessageBox::askChoice).
class OxQ3MessageBox {
public:
    // True when the first button (the default, which an unattended run takes)
    // is chosen.
    static bool query(const QString& caption, const QString& text, const QString& yesText, const QString& noText,
                      QWidget* parent = nullptr);
};
