#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A script helper that preset scripts create with `new OxStringHelper`:
// clean-ups of names and texts. Every slot returns a new string.
class OxStringHelper : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE OxStringHelper();

public Q_SLOTS:
    // Removes every blank; tabs and other white space stay.
    QString stripSpaces(const QString& sString);
    // Replaces each of / \ : * ? " < > | ! . and blank with `chars`.
    QString changeSpecialChars(const QString& text, const QString& chars);
    // `chars` + `text` when `text` begins with a digit, else `text`.
    QString prependCharsIfNumeric(const QString& text, const QString& chars);
    QString stripCRLF(const QString& text);
    // Splits at runs of white space; leading or trailing white space gives
    // empty words unless `removeEmpties`.
    QStringList getWords(const QString& text, bool removeEmpties);
    // `text` after `level` - 1 tabs.
    QString indentString(const QString& text, int level);
    QString replaceAll(const QString& source, const QString& findText, const QString& replaceText);
};
