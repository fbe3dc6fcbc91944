#pragma once

#include <QString>

// `text` made safe inside a single-quoted HTML attribute, as the links of a
// plug-in's description are: folder names may hold any of these characters.
inline QString attributeEscaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}
