#pragma once

#include "oxcore_export.h"

#include <QString>

class QWidget;

// Fits a widget's text into the room it has: a text too long is cut short
// with "…", and then the widget's tool tip shows it whole.
class OXCORE_EXPORT OxTextFit {
public:
    // The text to show in `width` pixels of `widget`'s font; sets the tool tip
    // when the text is cut short and clears a tool tip it set before otherwise.
    static QString fit(QWidget* widget, const QString& text, int width);
    // The same for the text `widget` shows, whose size hint leaves room for
    // it whole: the room is the width less what the hint needs beside the text.
    static QString fitInWidget(QWidget* widget, const QString& text);
};
