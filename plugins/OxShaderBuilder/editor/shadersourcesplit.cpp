/*
 * Cuts a source at its shader keyword and opening brace, then swaps parameter names for numbered
 * markers. Both work on plain text without parsing the language; block comments are recognised by
 * counting their delimiters.
 */
#include "shadersourcesplit.h"

#include "tshaderinput.h"

#include <QRegularExpression>

namespace {

// Outside every block comment: the text before `position` opens as many as it closes.
bool outsideComments(const QString& text, int position)
{
    const QString before = text.left(position);
    return before.count(QLatin1String("/*")) == before.count(QLatin1String("*/"));
}

bool isLetter(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

} // namespace

QString splitShaderSource(const QString& source, QString& header)
{
    QString text = source;
    // The pair goes first; replacing single carriage returns first would turn each "\r\n" into two
    // line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    static const QRegularExpression shaderStart(QStringLiteral("(^|\\n)[ \\t]*\\b(surface|displacement|light|volume|imager)\\b"));
    int start = -1;
    for (auto matches = shaderStart.globalMatch(text); matches.hasNext();) {
        // The match includes the line end before the keyword, so for "float f;\nsurface s() { }"
        // the header is "float f;" and the rest starts with "\n".
        const int at = matches.next().capturedStart();
        if (outsideComments(text, at)) {
            start = at;
            break;
        }
    }
    if (start < 0) {
        header.clear();
        return text;
    }
    header = text.left(start);
    const QString rest = text.mid(start);
    for (int brace = rest.indexOf(QLatin1Char('{')); brace >= 0; brace = rest.indexOf(QLatin1Char('{'), brace + 1)) {
        // Counting can start afresh in the rest because the cut lies outside a comment.
        if (outsideComments(rest, brace))
            return rest.mid(brace);
    }
    return rest;
}

void replaceParameterNames(QString& text, const QList<TShaderInput*>& inputs)
{
    for (int n = 0; n < inputs.size(); ++n) {
        const QString name = inputs[n]->getVariable();
        // A skipped input still uses up its number, so markers keep matching list positions.
        if (name.isEmpty())
            continue;
        const QString placeholder = QStringLiteral("%%1%").arg(n + 1);
        for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
            const int end = at + name.size();
            // For the first input Kd, "2Kd" becomes "2%1%" while "Kd2" and "_Kd" stay.
            const bool startsWord = at == 0 || !isLetter(text[at - 1]);
            const bool endsWord = end == text.size() || !(isLetter(text[end]) || text[end].isDigit());
            if (startsWord && endsWord)
                text.replace(at, name.size(), placeholder);
        }
    }
}
