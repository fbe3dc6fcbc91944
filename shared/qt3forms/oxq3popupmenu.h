#pragma once

#include <QMenu>
#include <QPoint>

// A pop-up menu whose entries carry int ids, as Qt 3's pop-up menus did.
// The modal pop-up goes through the questions seam (OxQuestions): a queued
// choice n picks the n-th entry (separators are not entries); an unattended
// run logs the question and gets -1 without a menu being shown.
class OxQ3PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit OxQ3PopupMenu(QWidget* parent = nullptr);

    // Appends an entry; returns its id (`id`, or one past the largest so far when
    // -1). Separators (addSeparator) take no id.
    int insertItem(const QString& text, int id = -1);
    int idAt(int entry) const;
    // Shows the menu at `position` until an entry is chosen; its id, or -1
    // when none is.
    int chooseId(const QPoint& position = QPoint());

private:
    // How the question is named: the title, else the object name, else the entries.
    QString question() const;
    QList<QAction*> entries() const;

    int m_nextId = 0;
};
