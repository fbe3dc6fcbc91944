/*
 * Keeps the menu's own action list as the only store of items, each action carrying its id as
 * data, and m_current as an index into it. Inserting and removing therefore have to shift
 * m_current along with the actions. A choice by the user arrives in chosen(), which selects and
 * then signals, while selectItemAt() called by code only updates the index and the text.
 */
#include "oxmenubutton.h"

#include "oxtextfit.h"

#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>

OxMenuButton::OxMenuButton(QWidget* parent, const QString& name, const QString& text)
    : QToolButton(parent), m_menu(new QMenu(this)), m_emptyText(text)
{
    setObjectName(name);
    setText(text);
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    connect(m_menu, &QMenu::triggered, this, &OxMenuButton::chosen);
}

void OxMenuButton::setButtonStyle(int style)
{
    switch (style) {
    case IconOnly:
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case TextBesideIcon:
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        break;
    default:
        // Text only; the instant pop-up draws the menu arrow beside it.
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        break;
    }
}

void OxMenuButton::insertItem(const QString& text, int id, int index)
{
    const QList<QAction*> actions = m_menu->actions();
    auto* action = new QAction(text, m_menu);
    action->setData(id);
    if (index < 0 || index >= actions.size())
        m_menu->addAction(action);
    else
        m_menu->insertAction(actions.at(index), action);
    // An item put at or before the current one pushes it down: inserting at 1 while 2 is current
    // makes 3 current. With nothing current (-1) the test fails.
    if (index >= 0 && index <= m_current)
        ++m_current;
}

void OxMenuButton::removeItemAt(int index)
{
    const QList<QAction*> actions = m_menu->actions();
    if (index < 0 || index >= actions.size())
        return;
    // Deleting the QAction also takes it out of the menu; the list read above is a copy and still
    // holds the old pointer.
    delete actions.at(index);
    if (index == m_current)
        selectItemAt(-1);
    else if (index < m_current)
        --m_current;
}

void OxMenuButton::clear()
{
    m_menu->clear();
    selectItemAt(-1);
}

int OxMenuButton::count() const
{
    return m_menu->actions().size();
}

int OxMenuButton::getItemId(int index) const
{
    const QList<QAction*> actions = m_menu->actions();
    return index >= 0 && index < actions.size() ? actions.at(index)->data().toInt() : -1;
}

QString OxMenuButton::getItemText(int index) const
{
    const QList<QAction*> actions = m_menu->actions();
    return index >= 0 && index < actions.size() ? actions.at(index)->text() : QString();
}

void OxMenuButton::selectItemAt(int index)
{
    // An index out of range counts as no choice, which brings back the text given at construction.
    m_current = index >= 0 && index < count() ? index : -1;
    setText(m_current >= 0 ? getItemText(m_current) : m_emptyText);
}

void OxMenuButton::chosen(QAction* action)
{
    const int index = m_menu->actions().indexOf(action);
    if (index < 0)
        return;
    // Selected before the signal goes out, so that slots already read the new index and text.
    selectItemAt(index);
    emit menuIndexSelected(index);
}

void OxMenuButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Only the painted copy is shortened; text() keeps the full string.
    option.text = OxTextFit::fitInWidget(this, text());
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
