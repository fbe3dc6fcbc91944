/*
 * Keeps an ordered list of menu entries and replays it into a QMenu on request. An action entry
 * stores just a class name, resolved at each buildMenu(), so the action need not exist when the
 * entry is inserted. Submenus are QObject children of the menu that lists them, and the copy
 * constructor and insertMenu() set that parent along with the entry.
 */
#include "oxactionmenu.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"

#include <QMenu>

OxActionMenu::OxActionMenu(QObject* parent) : QObject(parent) {}

// Recurses through the submenus, giving each copy this object as parent. The new top-level menu
// has no parent, so its creator must free it.
OxActionMenu::OxActionMenu(const OxActionMenu& other) : QObject(nullptr)
{
    for (const Entry& entry : other.m_entries) {
        Entry copy = entry;
        if (entry.menu) {
            copy.menu = new OxActionMenu(*entry.menu);
            copy.menu->setParent(this);
        }
        m_entries.append(copy);
    }
}

OxActionMenu::~OxActionMenu() = default;

void OxActionMenu::insertEntry(const Entry& entry, int position)
{
    // With three entries, positions 0 to 3 insert, while -1 or 4 appends.
    if (position < 0 || position > m_entries.size())
        m_entries.append(entry);
    else
        m_entries.insert(position, entry);
}

void OxActionMenu::insertAction(const QString& className, int position)
{
    insertEntry(Entry{Entry::Action, className, nullptr}, position);
}

void OxActionMenu::insertSeparator(int position)
{
    insertEntry(Entry{Entry::Separator, QString(), nullptr}, position);
}

void OxActionMenu::insertMenu(const QString& title, OxActionMenu* menu, int position)
{
    if (!menu)
        return;
    menu->setParent(this);
    insertEntry(Entry{Entry::SubMenu, title, menu}, position);
}

void OxActionMenu::clear()
{
    // Action and separator entries hold a null menu, for which delete does nothing. A deleted
    // submenu also leaves this object's child list, so it is not freed twice.
    for (const Entry& entry : qAsConst(m_entries))
        delete entry.menu;
    m_entries.clear();
}

bool OxActionMenu::isSeparator(int index) const
{
    return index >= 0 && index < m_entries.size() && m_entries.at(index).type == Entry::Separator;
}

QString OxActionMenu::getText(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).text : QString();
}

OxActionMenu* OxActionMenu::getSubMenu(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).menu : nullptr;
}

void OxActionMenu::buildMenu(QMenu* menu)
{
    if (!menu)
        return;
    OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    for (const Entry& entry : qAsConst(m_entries)) {
        switch (entry.type) {
        case Entry::Action:
            // Without an application or action manager the actions are left out, but separators
            // and submenus are still added.
            if (actions)
                actions->addActionToMenu(entry.text, menu);
            break;
        case Entry::Separator:
            menu->addSeparator();
            break;
        case Entry::SubMenu:
            entry.menu->buildMenu(menu->addMenu(entry.text));
            break;
        }
    }
}
