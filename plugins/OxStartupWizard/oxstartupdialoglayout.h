#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The layout the wizard's dialogs share: the body above, and at the bottom a
// flat box with the what's-this button, a spacer and the dialog's buttons.
class OxStartupDialogLayout {
public:
    OxStartupDialogLayout(QDialog* dialog, const QString& objectName);

    QVBoxLayout* body() const { return m_body; }
    QPushButton* addButton(const QString& text, int minimumWidth, const char* whatsThis, bool isDefault = false);
    // Gives the dialog `initial` size grown to what its contents need, and fixes it there.
    void finish(const QSize& initial);

    // The dialogs' window flags: the title and the fixed size.
    static const int windowFlags;

private:
    QDialog* m_dialog;
    QVBoxLayout* m_body;
    QHBoxLayout* m_buttons = nullptr;
};
