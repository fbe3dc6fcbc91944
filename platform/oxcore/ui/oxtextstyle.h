#pragma once

#include "oxcore_export.h"

#include <QColor>
#include <QFont>

// How the application style wants a text of one of its custom elements
// drawn: the pen colour and the font.
class OXCORE_EXPORT OxTextStyle {
public:
    OxTextStyle() = default;
    OxTextStyle(const QColor& penColor, const QFont& font) : m_penColor(penColor), m_font(font) {}

    QColor getPenColor() const { return m_penColor; }
    QFont getFont() const { return m_font; }

private:
    QColor m_penColor{Qt::black};
    QFont m_font;
};
