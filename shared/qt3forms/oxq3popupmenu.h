#pragma once

#include "oxanswer.h"

#include <QMenu>
#include <QPoint>

// A pop-up menu whose entries carry int ids, as Qt 3's pop-up menus did.
// The modal pop-up goes through the questions seam (OxQuestions): a queued
// choice n picks the n-th entry (separators are not entries; in a menu with
// sub-menus, the n-th entry met depth first, sub-menu titles not counted);
// an unattended run logs the question and chooses nothing without a menu
// being shown.
class OxQ3PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit OxQ3PopupMenu(QWidget* parent = nullptr);

    // Appends an entry; returns its id (`id`, or one past the largest so far when
    // -1). Separators (addSeparator) take no id.
    int insertItem(const QString& text, int id = -1);
    // Appends `sub` (which becomes a child of this menu) as a sub-menu titled
    // `text`; returns its id, chosen as insertItem chooses.
    int insertMenu(const QString& text, OxQ3PopupMenu* sub, int id = -1);
    int idAt(int entry) const;
    // Shows the menu at `position` until an entry is chosen; its id, or -1
    // when none is.
    int chooseId(const QPoint& position = QPoint());
    // Shows the menu at `position` until an entry of it or of a sub-menu at
    // any depth is chosen; that entry, or null when none is.
    QAction* chooseAction(const QPoint& position = QPoint());

private:
    // How the question is named: the title, else the object name, else the entries.
    QString question() const;
    QList<QAction*> entries() const;
    // The entries that are no sub-menu, depth first through the sub-menus.
    QList<QAction*> leafEntries() const;
    // The queued answer, when there is one; false otherwise (logged when unattended).
    bool takeChoice(OxAnswer& answer) const;

    int m_nextId = 0;
};
