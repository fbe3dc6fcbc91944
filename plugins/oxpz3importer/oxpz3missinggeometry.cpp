/*
 * Keeps a list of geometry files that were not found and turns it into messages. A file must be
 * added before the morphs that depend on it are counted, since a count for an unknown node is
 * dropped; the messages can then be built as often as needed until the list is cleared.
 */
#include "oxpz3missinggeometry.h"

#include <algorithm>

void OxPz3MissingGeometry::add(const OxNode* node, const QString& file, const QString& owner)
{
    // A figure names its geometry file twice, and its owner's name changes in between.
    const auto known = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.node == node && entry.file.compare(file, Qt::CaseInsensitive) == 0;
    });
    if (known == m_entries.end())
        m_entries.push_back({node, file, owner, 0});
}

void OxPz3MissingGeometry::countMorph(const OxNode* node)
{
    // Searched from the end, so a node with several missing files has its morph counted on the one
    // noted last.
    const auto found =
        std::find_if(m_entries.rbegin(), m_entries.rend(), [node](const Entry& entry) { return entry.node == node; });
    if (found != m_entries.rend())
        ++found->morphs;
}

QStringList OxPz3MissingGeometry::messages() const
{
    QStringList messages;
    for (const Entry& entry : m_entries) {
        QString message = QStringLiteral("Geometry file %1 for %2 was not found").arg(entry.file, entry.owner);
        if (entry.morphs == 1)
            message += QStringLiteral("; 1 morph target was left out");
        else if (entry.morphs > 1)
            message += QStringLiteral("; %1 morph targets were left out").arg(entry.morphs);
        messages << message;
    }
    return messages;
}

void OxPz3MissingGeometry::clear()
{
    m_entries.clear();
}
