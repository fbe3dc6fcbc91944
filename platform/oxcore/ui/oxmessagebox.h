#pragma once

#include "oxcore_export.h"

#include <QMessageBox>
#include <QPixmap>
#include <QStringList>

// Message boxes of the program, answered through OxQuestions. Unattended,
// a box answers with its default button, else its cancelling button
// (Cancel, No, Abort, Close), else its first button.
class OXCORE_EXPORT OxMessageBox {
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    static Button information(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                              Button defaultButton = QMessageBox::NoButton);
    static Button warning(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                          Button defaultButton = QMessageBox::NoButton);
    static Button critical(QWidget* parent, const QString& title, const QString& text, Buttons buttons = QMessageBox::Ok,
                           Button defaultButton = QMessageBox::NoButton);
    static Button question(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = QMessageBox::Yes | QMessageBox::No, Button defaultButton = QMessageBox::NoButton);
    static Button ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton);

    // A box whose buttons carry texts of their own ("Contin&ue", "&Cancel");
    // returns the index of the chosen button. `escapeIndex` is the button
    // Escape chooses, -1 for none. Unattended, the default button is taken.
    // A picture given as `iconPixmap` is shown in place of the icon.
    static int askChoice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                         const QStringList& buttons, int defaultIndex, int escapeIndex = -1,
                         const QPixmap& iconPixmap = QPixmap());

    // The button an unattended run takes.
    static Button unattendedButton(Buttons buttons, Button defaultButton);
    // The text as a box shows it: a line break within a sentence becomes a
    // space, so that the box wraps the sentence to its own width; breaks
    // after a sentence and blank lines stay.
    static QString flowed(const QString& text);

private:
    // The box for a shown question, its text flowed and never squeezed into
    // a narrow column beside a picture.
    static void prepare(QMessageBox& box, const QString& text);
};
