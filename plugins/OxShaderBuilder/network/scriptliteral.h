#pragma once

#include <QString>

// `text` as a double-quoted string literal of the application's script
// language: backslash, double quote, CR and LF escaped, and characters above
// 0x7F written as \uXXXX, so the literal survives any file encoding.
QString scriptStringLiteral(const QString& text);
