/*
 * Offers scripts small text clean-ups, each independent of the others. The slots that edit a text
 * do so on a copy, so the caller's string stays unchanged.
 */
#include "oxstringhelper.h"

#include <QRegExp>

OxStringHelper::OxStringHelper() : QObject(nullptr) {}

QString OxStringHelper::stripSpaces(const QString& sString)
{
    return QString(sString).remove(QLatin1Char(' '));
}

QString OxStringHelper::changeSpecialChars(const QString& text, const QString& chars)
{
    static const QRegExp special(QStringLiteral("[/\\\\:*?\"<>|!. ]"));
    // Each character is replaced on its own: "a: b" with "_" gives "a__b".
    return QString(text).replace(special, chars);
}

QString OxStringHelper::prependCharsIfNumeric(const QString& text, const QString& chars)
{
    static const QRegExp leadingDigit(QStringLiteral("^[0-9]"));
    // The two-argument arg fills both places at once, so a "%1" inside `chars` is not expanded.
    return leadingDigit.indexIn(text) == 0 ? QStringLiteral("%1%2").arg(chars, text) : text;
}

QString OxStringHelper::stripCRLF(const QString& text)
{
    return QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QStringList OxStringHelper::getWords(const QString& text, bool removeEmpties)
{
    QStringList words = text.split(QRegExp(QStringLiteral("\\s+")));
    if (removeEmpties)
        words.removeAll(QString());
    return words;
}

QString OxStringHelper::indentString(const QString& text, int level)
{
    // Levels 1 and below add nothing; level 3 adds two tabs.
    return level > 1 ? QString(level - 1, QLatin1Char('\t')) + text : text;
}

QString OxStringHelper::replaceAll(const QString& source, const QString& findText, const QString& replaceText)
{
    return QString(source).replace(findText, replaceText, Qt::CaseSensitive);
}
