// Channel groups: the groups block of a channels block moves the node's
// properties into property groups, in the order listed.
#include "oxpz3importer.h"

#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxpropertygrouptree.h"
#include "oxpz3grouptree.h"

#include <cstring>

namespace oxpz3groups {

// The node's property of that name, else the value channel of its morph of that name.
OxProperty* findGroupProperty(OxNode* node, const QString& name)
{
    if (OxProperty* property = node->findProperty(name))
        return property;
    OxObject* object = node->getObject();
    auto* morph = object ? qobject_cast<OxMorph*>(object->findModifier(name)) : nullptr;
    return morph ? morph->getValueChannel() : nullptr;
}

// Grouping leaves the transform channels where they are.
bool isTransformName(const QString& name)
{
    static const char* const names[] = {"xTranslate", "yTranslate", "zTranslate", "xRotate", "yRotate",
                                        "zRotate",    "Scale",      "xScale",     "yScale",  "zScale"};
    for (const char* transform : names) {
        // Case does not matter, so "xtranslate" counts as a transform too.
        if (name.compare(QLatin1String(transform), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Works in two passes, first setting each property's path and then ordering the properties inside
// the group, because the group is looked up by that path. Names that match neither a property nor
// a morph are passed over. Sub-groups follow with this path and a slash in front: "Arm" inside
// "Pose" gets "Pose/Arm".
void applyGroup(const OxPz3GroupNode& group, OxNode* node, const QString& parentPath)
{
    const QString path = parentPath + group.name;
    for (const QString& name : group.parameters) {
        OxProperty* property = findGroupProperty(node, name);
        if (property && !isTransformName(property->getName()))
            property->setPath(path);
    }
    if (OxPropertyGroup* target = node->getPropertyGroups()->findChild(path)) {
        // Each property is moved to position 0, so walking backwards leaves file order: for A, B,
        // C it puts C first, then B before it, then A.
        for (int i = group.parameters.size() - 1; i >= 0; --i) {
            if (OxProperty* property = findGroupProperty(node, group.parameters.at(i)))
                target->moveProperty(property, 0);
        }
        target->setCollapsed(group.collapsed);
    }
    for (const std::unique_ptr<OxPz3GroupNode>& child : group.children)
        applyGroup(*child, node, path + QLatin1Char('/'));
}

} // namespace oxpz3groups

// Starts a fresh tree for each block, so groups of an earlier block are not applied again. Without
// a node there is nothing to group, and the block is skipped.
bool OxPZ3Importer::startGroups()
{
    if (!m_curNode) {
        m_parseMode = SkipMode;
        return true;
    }
    m_groupTree = std::make_unique<OxPz3GroupTree>();
    m_parseMode = GroupsMode;
    return true;
}

// A groupNode line opens a group and makes it current; the lines after it fill that group until
// leaveGroupNode(). Most faults in the input only give a warning and return true, some of them
// after switching to SkipMode. A parmNode line without a name is an error and returns false.
bool OxPZ3Importer::parseGroupNodeLine(char** tokens, int count)
{
    const char* keyword = tokens[0];
    if (std::strcmp(keyword, "groupNode") == 0) {
        if (count < 2) {
            reportWarning(tr("No name specified for groupNode"));
            m_parseMode = SkipMode;
            return true;
        }
        if (!m_groupTree) {
            reportWarning(tr("Found 'groupNode' outside of 'groups'."));
            m_parseMode = SkipMode;
            return true;
        }
        QString name = resolveStringRes(tokens, 1, count);
        // applyGroup() joins names with slashes, so a slash inside a name would read as a
        // sub-group. "Arms/Legs" becomes "Arms-Legs".
        name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
        // This group is placed inside an extra "General" group, giving the path
        // "General/Transforms". The file closes it only once, so leaveGroupNode() has to leave
        // both levels.
        if (name == QLatin1String("Transforms"))
            m_groupTree->addGroup(QStringLiteral("General"));
        m_groupTree->addGroup(name);
        m_parseMode = GroupNodeMode;
        return true;
    }
    // Group bodies also hold collapsed and parmNode lines.
    if (m_parseMode != GroupNodeMode)
        return true;
    const bool collapsed = std::strcmp(keyword, "collapsed") == 0;
    const bool parameter = std::strcmp(keyword, "parmNode") == 0;
    if (!collapsed && !parameter)
        return true;
    if (count < 2) {
        if (parameter) {
            reportError(tr("No parmNode name specified"));
            return false;
        }
        reportWarning(tr("No value specified for collapsed"));
        return true;
    }
    if (!m_groupTree)
        return true;
    OxPz3GroupNode* group = m_groupTree->current();
    if (!group) {
        reportWarning(parameter ? tr("No current channel group for 'parmNode'.")
                                : tr("No current channel group for 'collapsed'."));
        return true;
    }
    // Names are only stored here; applyGroups() looks them up on the node later.
    if (parameter)
        group->parameters.append(resolveStringRes(tokens, 1, count));
    else
        group->collapsed = OxObjReader::parseObjNumber(tokens[1]) != 0.0f;
    return true;
}

// Closes the current group, and also the "General" group that parseGroupNodeLine() put around
// "Transforms".
void OxPZ3Importer::leaveGroupNode()
{
    if (!m_groupTree || !m_groupTree->current())
        return;
    // Read before leaving, because leaveGroup() makes another group current.
    const bool transforms = m_groupTree->current()->name == QLatin1String("Transforms");
    m_groupTree->leaveGroup();
    if (transforms)
        m_groupTree->leaveGroup();
}

// Top-level groups start from an empty parent path, so their names stand alone as paths. Without a
// node or a tree this does nothing.
void OxPZ3Importer::applyGroups(OxNode* node)
{
    if (!node || !m_groupTree)
        return;
    for (const std::unique_ptr<OxPz3GroupNode>& group : m_groupTree->topLevel())
        oxpz3groups::applyGroup(*group, node, QString());
}
