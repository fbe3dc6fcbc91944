#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class OxProperty;

// One folder of an element's property tree: the properties whose path is this
// group's path, and the sub-folders, in the order they were first met.
class OXCORE_EXPORT OxPropertyGroup : public QObject {
    Q_OBJECT
public:
    OxPropertyGroup(const QString& name, const QString& path, OxPropertyGroup* parentGroup);
    ~OxPropertyGroup() override;

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE QString getPath() const { return m_path; }
    Q_INVOKABLE int getNumProperties() const { return m_properties.size(); }
    Q_INVOKABLE OxProperty* getProperty(int index) const { return m_properties.value(index); }
    const QList<OxProperty*>& getProperties() const { return m_properties; }
    Q_INVOKABLE OxPropertyGroup* getFirstChild() const;
    Q_INVOKABLE OxPropertyGroup* getNextSibling() const;
    Q_INVOKABLE OxPropertyGroup* getParentGroup() const { return m_parentGroup; }
    Q_INVOKABLE bool getCollapsed() const { return m_collapsed; }
    // `path` is relative to this group, folders separated by '/'.
    OxPropertyGroup* findChild(const QString& path) const;
    // Moves a property of this group to `index` within the group.
    bool moveProperty(OxProperty* property, int index);

public Q_SLOTS:
    void setCollapsed(bool collapsed);

Q_SIGNALS:
    void collapsedChanged(bool collapsed);

private:
    friend class OxPropertyGroupTree;
    OxPropertyGroup* childGroup(const QString& name, bool create);
    void clearProperties();
    // Removes sub-folders without properties below them; true when this
    // folder is then empty itself.
    bool pruneEmptyChildren();
    QString m_name;
    QString m_path;
    OxPropertyGroup* m_parentGroup;
    QList<OxProperty*> m_properties;
    std::vector<std::unique_ptr<OxPropertyGroup>> m_children;
    bool m_collapsed = false;
};
