#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>
#include <QVector>

class QMenu;

// A menu described by action class names, separators and submenus; turned
// into a QMenu by buildMenu() with the action manager's actions. Panes and
// tools fill one in their options-menu hooks.
class OXCORE_EXPORT OxActionMenu : public QObject {
    Q_OBJECT
public:
    explicit OxActionMenu(QObject* parent = nullptr);
    // A deep copy: submenus are copied too.
    OxActionMenu(const OxActionMenu& other);
    ~OxActionMenu() override;
    OxActionMenu& operator=(const OxActionMenu&) = delete;

    // `position` -1 appends.
    void insertAction(const QString& className, int position = -1);
    void insertSeparator(int position = -1);
    // Takes ownership of `menu`.
    void insertMenu(const QString& title, OxActionMenu* menu, int position = -1);
    void clear();

    int count() const { return m_entries.size(); }
    bool isSeparator(int index) const;
    // The action class name, or the submenu's title.
    QString getText(int index) const;
    OxActionMenu* getSubMenu(int index) const;

    // Appends the entries to `menu`; actions whose class is unknown are skipped.
    virtual void buildMenu(QMenu* menu);

private:
    struct Entry {
        enum Type { Action, Separator, SubMenu } type = Action;
        QString text;
        OxActionMenu* menu = nullptr;
    };
    void insertEntry(const Entry& entry, int position);
    QVector<Entry> m_entries;
};
