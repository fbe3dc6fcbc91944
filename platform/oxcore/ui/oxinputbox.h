#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QStringList>

class QWidget;

// Input boxes of the program, answered through OxQuestions by a queued text
// (converted to the number or item asked for). Unattended or cancelled, a box
// gives its starting value and sets `ok` to false.
class OXCORE_EXPORT OxInputBox {
public:
    static QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text = QString(),
                           bool* ok = nullptr);
    static int getInt(QWidget* parent, const QString& title, const QString& label, int value = 0, int minimum = -2147483647,
                      int maximum = 2147483647, int step = 1, bool* ok = nullptr);
    static double getDouble(QWidget* parent, const QString& title, const QString& label, double value = 0,
                            double minimum = -2147483647, double maximum = 2147483647, int decimals = 1, bool* ok = nullptr);
    // An item of `items` (any text when `editable`); starts at `current`.
    static QString getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current = 0,
                           bool editable = true, bool* ok = nullptr);

private:
    // The queued text, or false when the question is cancelled, unanswered
    // while unattended, or to be shown (`show` is then set).
    static bool queuedText(const QString& title, const QString& label, QString& text, bool& show);
};
