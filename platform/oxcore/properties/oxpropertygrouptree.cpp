/*
 * Sorts properties into nested folders by splitting their paths, with the tree object itself as
 * the root.
 */
#include "oxpropertygrouptree.h"

#include "oxproperty.h"

OxPropertyGroupTree::OxPropertyGroupTree() : OxPropertyGroup(QString(), QString(), nullptr) {}

void OxPropertyGroupTree::rebuild(const QList<OxProperty*>& properties)
{
    // Folders are emptied, not deleted, and pruned only after refilling, so those still in use
    // keep their address and collapsed state.
    clearProperties();
    for (OxProperty* property : properties) {
        OxPropertyGroup* group = this;
        // Empty parts are skipped: "A//B" lands in A/B, and an empty path in the root.
        for (const QString& name : property->getPath().split(QLatin1Char('/'), Qt::SkipEmptyParts))
            group = group->childGroup(name, true);
        group->m_properties.append(property);
    }
    pruneEmptyChildren();
}

static void oxCollectGroupPaths(const OxPropertyGroup* group, QStringList& paths)
{
    for (const OxPropertyGroup* child = group->getFirstChild(); child; child = child->getNextSibling()) {
        paths << child->getPath();
        oxCollectGroupPaths(child, paths);
    }
}

QStringList OxPropertyGroupTree::getAllPaths() const
{
    QStringList paths;
    oxCollectGroupPaths(this, paths);
    return paths;
}
