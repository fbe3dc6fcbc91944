/*
 * Implements a folder node that owns its sub-folders and refers to properties it does not own.
 * Refilling goes in steps: clearProperties empties the lists but keeps the folders, childGroup
 * finds or creates them, and pruneEmptyChildren drops those left unused.
 */
#include "oxpropertygroup.h"

OxPropertyGroup::OxPropertyGroup(const QString& name, const QString& path, OxPropertyGroup* parentGroup)
    : m_name(name), m_path(path), m_parentGroup(parentGroup)
{
}

OxPropertyGroup::~OxPropertyGroup() = default;

OxPropertyGroup* OxPropertyGroup::getFirstChild() const
{
    return m_children.empty() ? nullptr : m_children.front().get();
}

OxPropertyGroup* OxPropertyGroup::getNextSibling() const
{
    if (!m_parentGroup)
        return nullptr;
    // Searches the parent's list on each call, so walking all siblings takes quadratic time; the
    // last one yields null.
    const auto& siblings = m_parentGroup->m_children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return siblings[i + 1].get();
    return nullptr;
}

OxPropertyGroup* OxPropertyGroup::childGroup(const QString& name, bool create)
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    if (!create)
        return nullptr;
    // Children of the unnamed root get no leading slash: "A" under the root, then "A/B".
    const QString path = m_path.isEmpty() ? name : m_path + QLatin1Char('/') + name;
    m_children.push_back(std::make_unique<OxPropertyGroup>(name, path, this));
    return m_children.back().get();
}

void OxPropertyGroup::clearProperties()
{
    m_properties.clear();
    for (const auto& child : m_children)
        child->clearProperties();
}

bool OxPropertyGroup::pruneEmptyChildren()
{
    // Each child prunes itself before it is judged, so a chain of empty folders disappears in one
    // pass.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                                    [](const std::unique_ptr<OxPropertyGroup>& child) { return child->pruneEmptyChildren(); }),
                     m_children.end());
    return m_children.empty() && m_properties.isEmpty();
}

OxPropertyGroup* OxPropertyGroup::findChild(const QString& path) const
{
    // The cast is needed to call childGroup, which with create false changes nothing. An empty
    // path returns this group.
    auto* group = const_cast<OxPropertyGroup*>(this);
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        group = group->childGroup(name, false);
        if (!group)
            return nullptr;
    }
    return group;
}

bool OxPropertyGroup::moveProperty(OxProperty* property, int index)
{
    const int from = m_properties.indexOf(property);
    // The index must name an existing position; the size itself is rejected.
    if (from < 0 || index < 0 || index >= m_properties.size())
        return false;
    m_properties.move(from, index);
    return true;
}

void OxPropertyGroup::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    emit collapsedChanged(collapsed);
}
