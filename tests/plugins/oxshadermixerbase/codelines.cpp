/*
 * Joins UTF-8 texts into one string, with a line break after the last too.
 */
#include "codelines.h"

namespace oxtest {

QString codeLines(std::initializer_list<const char*> texts)
{
    QString out;
    for (const char* text : texts)
        out += QString::fromUtf8(text) + QLatin1Char('\n');
    return out;
}

} // namespace oxtest
