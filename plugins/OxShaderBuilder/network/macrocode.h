#pragma once

#include <QList>
#include <QString>

class TShaderOutput;

// Expands one macro block's texts. `argumentsText` holds the values of its
// inputs joined by "~~" and receives the expanded evaluate code; parameter
// markers "%N%" take argument N, inserted text is never scanned again. The
// initialize code, expanded alike and with each local-variable marker
// "§name§" turned into a fresh "___m" name (which outputs of that variable
// take), is appended to `body` with a line break. A malformed marker is
// reported in a box and gives false, `body` untouched.
bool expandMacroCode(QString& argumentsText, QString& body, const QString& evaluateCode, const QString& initializeCode,
                     const QList<TShaderOutput*>& outputs);

// The boxes of malformed markers, each with one OK button.
void reportMarkerMismatch(const QString& marker);
void reportNonNumericToken(const QString& token);
void reportParameterIdOutOfRange(int number);
