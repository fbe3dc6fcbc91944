#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QWidget>

class OxWidgetListLayout;
class QToolButton;
class QVBoxLayout;

// A collapsible group of widgets under a caption, with nested groups found by
// path ("Body/Arms"). Inactive groups are hidden and kept for reuse.
class OXCORE_EXPORT OxWidgetGroup : public QWidget {
    Q_OBJECT
public:
    // With a list layout the group goes at its end; `level` indents nested groups.
    OxWidgetGroup(OxWidgetListLayout* layout, const QString& text, const QString& name = QString(), int level = 0,
                  QWidget* parent = nullptr);
    ~OxWidgetGroup() override;

    QString text() const;
    void setText(const QString& text);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isCollapsed() const { return m_collapsed; }
    int getLevel() const { return m_level; }

    // The active nested group at `path` (captions joined by '/'), made (or an
    // inactive one reused) when `create`; null otherwise.
    OxWidgetGroup* getGroup(const QString& path, bool create);
    OxWidgetGroup* getGroup(int index) const;
    int getNumGroups() const;
    QList<OxWidgetGroup*> getGroups() const;
    QList<QWidget*> getWidgets() const { return m_widgets; }
    // The caption bar; a collapsed group shows only this.
    QWidget* getBar() const;
    bool hasChildren() const;

    // Adds `widget` after the group's other children; the group becomes its parent.
    void addWidget(QWidget* widget);
    // Adopts `group`, made without a list layout, as a nested group after the others.
    void addGroup(OxWidgetGroup* group);
    // Takes every widget out (hidden, still owned) and deactivates the nested groups.
    void removeAllChildren();
    void moveWidgetListGroupToEnd(OxWidgetGroup* group);
    void resetLayout();

public Q_SLOTS:
    void setCollapsed(bool collapsed);

Q_SIGNALS:
    void collapsedChanged(bool collapsed);

private:
    QToolButton* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    QList<OxWidgetGroup*> m_groups;
    QList<QWidget*> m_widgets;
    int m_level;
    bool m_active = true;
    bool m_collapsed = false;
};
