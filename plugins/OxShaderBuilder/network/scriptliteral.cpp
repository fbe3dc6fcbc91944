#include "scriptliteral.h"

QString scriptStringLiteral(const QString& text)
{
    QString literal = QStringLiteral("\"");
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
            if (c.unicode() > 0x7F)
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    return literal + QLatin1Char('"');
}
