#pragma once

#include "oxcore_export.h"

#include <QString>

// How preset scripts spell values: every name a filter writes between
// double quotes goes through quoted(), so that no label can end the string
// early or add code to the preset; numbers through number().
class OXCORE_EXPORT OxPresetScriptWriter {
public:
    // `text` as a script string literal, quotes included: backslash and
    // double quote escaped, carriage return and line feed as \r and \n, and
    // the script language's two other line ends (\u2028, \u2029) and every
    // other control character as \uXXXX.
    static QString quoted(const QString& text);
    // As quoted(), with every character above 0x7F written as \uXXXX, for
    // scripts stored in 8-bit files.
    static QString quotedAscii(const QString& text);
    // A whole number in decimal.
    static QString number(qint64 value);
    static QString number(int value) { return number(qint64(value)); }
    // A floating-point number with 6 significant digits, in the shorter of
    // fixed and exponent notation ("0.5", "1e-07").
    static QString number(double value);
};
