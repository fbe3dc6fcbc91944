#include "shaderinfoparser.h"

#include <QStringList>

namespace {

// The text between a leading pair of double quotes, removed with them from
// `text` (trimmed first); empty without such a pair.
QString takeQuoted(QString& text)
{
    text = text.trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return QString();
    const int close = text.indexOf(QLatin1Char('"'), 1);
    if (close < 0)
        return QString();
    const QString quoted = text.mid(1, close - 1);
    text.remove(0, close + 1);
    return quoted;
}

// Drops everything up to and including the first line break (CR, LF, or a
// pair of them) and trims the rest; without a break nothing is left.
void skipLine(QString& text)
{
    int end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
        ++end;
    if (end == text.size()) {
        text.clear();
        return;
    }
    ++end;
    if (end < text.size() && (text[end] == QLatin1Char('\n') || text[end] == QLatin1Char('\r')))
        ++end;
    text = text.mid(end).trimmed();
}

bool takePrefix(QString& text, const QString& prefix)
{
    if (!text.startsWith(prefix))
        return false;
    text.remove(0, prefix.size());
    return true;
}

// The first "[" … "]" of the value as "(" … ")" with its blanks as commas.
QString bracketsAsTuple(QString value)
{
    const int open = value.indexOf(QLatin1Char('['));
    if (open < 0)
        return value;
    value[open] = QLatin1Char('(');
    const int close = value.indexOf(QLatin1Char(']'), open);
    const int end = close < 0 ? value.size() : close;
    if (close >= 0)
        value[close] = QLatin1Char(')');
    for (int i = open + 1; i < end; ++i) {
        if (value[i] == QLatin1Char(' '))
            value[i] = QLatin1Char(',');
    }
    return value;
}

// The default value in shading-language syntax for the type, or false when
// the type is none the tool reports.
bool rewriteDefault(const QString& type, QString& value)
{
    for (const char* plain : {"float", "string", "matrix"}) {
        if (type.startsWith(QLatin1String(plain)))
            return true;
    }
    if (type.startsWith(QLatin1String("color"))) {
        if (value.indexOf(QLatin1Char('['), 1) > 0)
            value = bracketsAsTuple(QStringLiteral("color ") + value);
        return true;
    }
    for (const char* tuple : {"point", "vector", "normal"}) {
        if (type.startsWith(QLatin1String(tuple))) {
            value = bracketsAsTuple(QLatin1String(tuple) + QLatin1Char(' ') + value);
            return true;
        }
    }
    return false;
}

// Reads one parameter from the start of `text`; false where the grammar ends.
bool readParameter(QString& text, ShaderInfoParam& parameter)
{
    if (takeQuoted(text).isEmpty())
        return false;
    QString type = takeQuoted(text);
    if (type.isEmpty())
        return false;
    skipLine(text);
    if (!takePrefix(text, QStringLiteral("Default value: ")))
        return false;
    parameter.defaultValue = text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0);
    parameter.flags = 0;
    if (takePrefix(type, QStringLiteral("output ")))
        parameter.flags |= 0x100;
    takePrefix(type, QStringLiteral("parameter "));
    if (takePrefix(type, QStringLiteral("uniform ")))
        parameter.flags |= 0x200;
    if (takePrefix(type, QStringLiteral("varying ")))
        parameter.flags |= 0x400;
    return rewriteDefault(type, parameter.defaultValue);
}

} // namespace

QList<ShaderInfoParam> parseShaderInfoOutput(const QString& output)
{
    QString text = output.trimmed();
    bool shader = false;
    for (const char* kind : {"surface ", "light ", "displacement ", "volume "})
        shader = shader || takePrefix(text, QLatin1String(kind));
    if (!shader || takeQuoted(text).isEmpty())
        return {};
    skipLine(text);
    QList<ShaderInfoParam> parameters;
    ShaderInfoParam parameter;
    while (!text.isEmpty() && readParameter(text, parameter)) {
        parameters.append(parameter);
        skipLine(text);
    }
    return parameters;
}
