#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QRect>
#include <QString>

class QEvent;

// Tool tips for regions of a widget that change while it lives. The widget
// passes its events to event() first.
class OXCORE_EXPORT OxDynamicToolTips {
public:
    OxDynamicToolTips();

    // A region already held gets the new text.
    void add(const QRect& region, const QString& text);
    void remove(const QRect& region);
    void clear();
    // The text of the last added region containing `point`; empty for none.
    QString textAt(const QPoint& point) const;

    // Shows the tool tip of a tool-tip event; true when it was handled.
    bool event(QEvent* event);

private:
    struct Tip {
        QRect region;
        QString text;
    };
    QList<Tip> m_tips;
};
