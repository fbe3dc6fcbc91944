/*
 * Fills a grid layout from child events, so callers only need to create widgets with the box as
 * parent; m_placed counts the cells used so far.
 */
#include "oxvgroupbox.h"

#include <QChildEvent>
#include <QGridLayout>

OxVGroupBox::OxVGroupBox(QWidget* parent) : OxGroupBox(parent), m_grid(new QGridLayout(this)) {}

void OxVGroupBox::setColumns(int columns)
{
    // At least 1, because childEvent divides by it.
    m_columns = qMax(1, columns);
}

int OxVGroupBox::getInsideMargin() const
{
    return m_grid->contentsMargins().left();
}

void OxVGroupBox::setInsideMargin(int margin)
{
    m_grid->setContentsMargins(margin, margin, margin, margin);
}

int OxVGroupBox::getInsideSpacing() const
{
    return m_grid->spacing();
}

void OxVGroupBox::setInsideSpacing(int spacing)
{
    m_grid->setSpacing(spacing);
}

void OxVGroupBox::childEvent(QChildEvent* event)
{
    OxGroupBox::childEvent(event);
    // Polished, not added: the widget is whole then, and comes once.
    if (event->type() != QEvent::ChildPolished)
        return;
    QWidget* child = qobject_cast<QWidget*>(event->child());
    if (!child || child->isWindow() || m_grid->indexOf(child) >= 0)
        return;
    // With 2 columns the fifth widget (m_placed is 4) goes to row 2, column 0.
    m_grid->addWidget(child, m_placed / m_columns, m_placed % m_columns);
    ++m_placed;
}
