/*
 * Spells strings and numbers as script source text; both string forms share one escaping loop and
 * differ only in whether characters above 0x7F are escaped.
 */
#include "oxpresetscriptwriter.h"

namespace {

QString scriptLiteral(const QString& text, bool asciiOnly)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '"':
            literal += QLatin1String("\\\"");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        default:
            if (c.unicode() == 0x2028 || c.unicode() == 0x2029 || c.category() == QChar::Other_Control ||
                (asciiOnly && c.unicode() > 0x7F))
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

} // namespace

QString OxPresetScriptWriter::quoted(const QString& text)
{
    return scriptLiteral(text, false);
}

QString OxPresetScriptWriter::quotedAscii(const QString& text)
{
    return scriptLiteral(text, true);
}

QString OxPresetScriptWriter::number(qint64 value)
{
    return QString::number(value);
}

QString OxPresetScriptWriter::number(double value)
{
    // Digits past the sixth are rounded away: 1234567.0 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}
