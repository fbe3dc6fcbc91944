/*
 * Keeps a list of regions with texts and answers tool-tip events from it.
 */
#include "oxdynamictooltips.h"

#include <QHelpEvent>
#include <QToolTip>

OxDynamicToolTips::OxDynamicToolTips() = default;

void OxDynamicToolTips::add(const QRect& region, const QString& text)
{
    // Replacing the text keeps the entry's place, so it does not rise above overlapping regions
    // added later.
    for (Tip& tip : m_tips) {
        if (tip.region == region) {
            tip.text = text;
            return;
        }
    }
    m_tips.append(Tip{region, text});
}

void OxDynamicToolTips::remove(const QRect& region)
{
    for (int i = m_tips.size() - 1; i >= 0; --i)
        if (m_tips.at(i).region == region)
            m_tips.removeAt(i);
}

void OxDynamicToolTips::clear()
{
    m_tips.clear();
}

QString OxDynamicToolTips::textAt(const QPoint& point) const
{
    // Searches from the end so that the newest overlapping region wins.
    for (int i = m_tips.size() - 1; i >= 0; --i)
        if (m_tips.at(i).region.contains(point))
            return m_tips.at(i).text;
    return QString();
}

bool OxDynamicToolTips::event(QEvent* event)
{
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = textAt(help->pos());
    // Returning false leaves the event for the widget's own handling.
    if (text.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), text);
    return true;
}
