#include "oxpresetscriptwriter.h"

QString OxPresetScriptWriter::quoted(const QString& text)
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
        case 0x2028:
            literal += QLatin1String("\\u2028");
            break;
        case 0x2029:
            literal += QLatin1String("\\u2029");
            break;
        default:
            literal += c;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

QString OxPresetScriptWriter::number(qint64 value)
{
    return QString::number(value);
}

QString OxPresetScriptWriter::number(double value)
{
    return QString::number(value, 'g', 6);
}
