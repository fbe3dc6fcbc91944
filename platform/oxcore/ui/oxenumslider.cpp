/*
 * Keeps a list of names and a current index, which is -1 while the list is empty. Changes by
 * program code set the index silently, whereas dragging and typing pass through userSetIndex, the
 * one place that emits valueChanged.
 */
#include "oxenumslider.h"

namespace {
const int kPixelsPerItem = 12;
}

OxEnumSlider::OxEnumSlider(QWidget* parent, const QString& name) : OxSlider(parent, name) {}

int OxEnumSlider::addItem(const QString& text)
{
    m_items.append(text);
    if (m_index < 0)
        m_index = 0;
    update();
    return m_items.size() - 1;
}

void OxEnumSlider::renameItem(int index, const QString& text)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index] = text;
    update();
}

void OxEnumSlider::removeItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    // Keeps the same item current when an earlier one goes: with C current in A, B, C, removing A
    // moves the index from 2 to 1. Removing the current item selects its successor, or the new
    // last item.
    if (m_index > index || m_index >= m_items.size())
        --m_index;
    if (m_index < 0 && !m_items.isEmpty())
        m_index = 0;
    update();
}

void OxEnumSlider::clear()
{
    m_items.clear();
    m_index = -1;
    update();
}

void OxEnumSlider::setIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_index = index;
    update();
}

QString OxEnumSlider::valueText() const
{
    return m_items.value(m_index);
}

double OxEnumSlider::valueFraction() const
{
    // One item would make the divisor zero, so a position needs at least two.
    if (m_items.size() < 2 || m_index < 0)
        return -1.0;
    return double(m_index) / double(m_items.size() - 1);
}

void OxEnumSlider::beginDrag()
{
    m_dragStart = m_index;
}

void OxEnumSlider::dragBy(int pixels)
{
    if (m_items.isEmpty())
        return;
    // `pixels` counts from the start of the drag, not from the last call. From item 2 of 6, 30
    // pixels give 2 + 30 / 12 = 4, and 11 pixels either way change nothing.
    userSetIndex(qBound(0, m_dragStart + pixels / kPixelsPerItem, m_items.size() - 1));
}

void OxEnumSlider::cancelDrag()
{
    // Listeners have followed the drag, so going back is announced as well.
    userSetIndex(m_dragStart);
}

bool OxEnumSlider::setValueFromText(const QString& text)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            userSetIndex(i);
            // Also true when the item was already current, in which case no signal is sent.
            return true;
        }
    }
    return false;
}

void OxEnumSlider::userSetIndex(int index)
{
    if (index == m_index || index < 0 || index >= m_items.size())
        return;
    m_index = index;
    emit valueChanged(index);
}
