/*
 * Reports on the collected entries: whether anything beyond plain messages was logged, and the
 * whole log as HTML in the order it was added.
 */
#include "oxmorphloadlog.h"

#include <algorithm>

bool OxMorphLoadLog::hasWarningsOrErrors() const
{
    // An empty log gives false.
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry& entry) { return entry.type != Message; });
}

QString OxMorphLoadLog::toHtml() const
{
    QString html = QStringLiteral("<HTML><HEAD></HEAD><BODY>");
    for (const Entry& entry : m_entries) {
        // Errors get a red prefix and warnings a blue one; messages get none.
        switch (entry.type) {
        case Error:
            html += QStringLiteral("\n<FONT COLOR=#ff0000>Error: </FONT>");
            break;
        case Warning:
            html += QStringLiteral("\n<FONT COLOR=#0000ff>Warning: </FONT>");
            break;
        case Message:
            html += QLatin1Char('\n');
            break;
        }
        html += entry.text + QStringLiteral("<BR>");
    }
    return html + QStringLiteral("\n</BODY>");
}
