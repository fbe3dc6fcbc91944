/*
 * Reads a binary geometry map into flat arrays and rejects it at the first value that does not
 * fit. The bytes are taken strictly in order through a cursor: the four leading bytes, the vertex
 * and facet counts, the facets with their corners, then the groups. Counts are held against a
 * limit or the bytes left before storage is reserved for them. A failure empties the map again, so
 * a caller gets a whole map or an empty one.
 */
#include "oxgeommap.h"

#include <QFile>
#include <cstring>

namespace {

// Reads little-endian values from the map's bytes; every read says whether
// the bytes were there.
class OxGeomMapCursor {
public:
    explicit OxGeomMapCursor(const QByteArray& data) : m_data(data) {}

    // Compares with what is left instead of adding to the position, so a huge count cannot
    // overflow the sum.
    bool has(qint64 bytes) const { return bytes >= 0 && bytes <= m_data.size() - m_pos; }
    qint64 left() const { return m_data.size() - m_pos; }
    bool u8(int& value)
    {
        if (!has(1))
            return false;
        value = quint8(m_data.at(int(m_pos++)));
        return true;
    }
    bool u32(quint32& value)
    {
        if (!has(4))
            return false;
        value = 0;
        // The lowest byte comes first: the bytes 10 27 00 00 (hex) give 0x2710, which is 10000.
        for (int i = 0; i < 4; ++i)
            value |= quint32(quint8(m_data.at(int(m_pos + i)))) << (8 * i);
        m_pos += 4;
        return true;
    }
    bool bytes(int count, QByteArray& value)
    {
        if (!has(count))
            return false;
        value = m_data.mid(int(m_pos), count);
        m_pos += count;
        return true;
    }

private:
    // Only a reference, so the byte array must outlive the cursor.
    const QByteArray& m_data;
    qint64 m_pos = 0;
};

} // namespace

void OxGeomMap::clear()
{
    m_numVertices = 0;
    // The leading 0 stays even in an empty map, because the facet count is this array's size less
    // one.
    m_facetStarts = {0};
    m_corners.clear();
    m_groups.clear();
}

int OxGeomMap::findGroup(const QString& name) const
{
    for (int g = 0; g < m_groups.size(); ++g)
        if (m_groups.at(g).name == name)
            return g;
    return -1;
}

bool OxGeomMap::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        if (error)
            *error = QStringLiteral("%1 cannot be opened").arg(path);
        return false;
    }
    return read(file.readAll(), error);
}

bool OxGeomMap::read(const QByteArray& data, QString* error)
{
    clear();
    auto fail = [this, error](const QString& reason) {
        clear();
        if (error)
            *error = reason;
        return false;
    };
    OxGeomMapCursor in(data);
    QByteArray magic;
    if (!in.bytes(4, magic) || magic != QByteArrayLiteral("KYM1"))
        return fail(QStringLiteral("not a geometry map"));
    quint32 vertices = 0;
    quint32 facets = 0;
    if (!in.u32(vertices) || !in.u32(facets))
        return fail(QStringLiteral("the counts are missing"));
    // Checked while still unsigned, so the later conversion to int cannot turn negative.
    if (vertices > quint32(kMaxVertices))
        return fail(QStringLiteral("%1 vertices are more than a map holds").arg(vertices));
    // Each facet takes at least a corner count and three indices.
    if (facets > quint64(in.left()) / 13)
        return fail(QStringLiteral("%1 facets do not fit in the file").arg(facets));
    m_numVertices = int(vertices);
    m_facetStarts.reserve(int(facets) + 1);
    for (quint32 f = 0; f < facets; ++f) {
        int corners = 0;
        // The bytes of all corners are checked here at once, 16 for a quad, which is why the loop
        // below can ignore the result of u32.
        if (!in.u8(corners) || corners < 3 || !in.has(qint64(corners) * 4))
            return fail(QStringLiteral("facet %1 is cut short or has fewer than three corners").arg(f));
        for (int c = 0; c < corners; ++c) {
            quint32 vertex = 0;
            in.u32(vertex);
            if (vertex >= vertices)
                return fail(QStringLiteral("facet %1 names the missing vertex %2").arg(f).arg(vertex));
            m_corners.append(int(vertex));
        }
        // Stores where the next facet begins: a triangle followed by a quad gives the starts 0, 3,
        // 7, and facet 1 has 7 - 3 = 4 corners.
        m_facetStarts.append(m_corners.size());
    }
    // Every vertex of a figure is some facet's corner: a count beyond the
    // corners the file holds is damage, and would have the weld allocate for
    // millions of vertices a few kilobytes never name.
    if (vertices > quint32(m_corners.size()))
        return fail(QStringLiteral("%1 vertices are more than the file's %2 corners name").arg(vertices).arg(m_corners.size()));
    quint32 groups = 0;
    if (!in.u32(groups))
        return fail(QStringLiteral("the group count is missing"));
    // Each group takes at least a name length and a facet count.
    if (groups > quint64(in.left()) / 8)
        return fail(QStringLiteral("%1 groups do not fit in the file").arg(groups));
    for (quint32 g = 0; g < groups; ++g) {
        quint32 nameLength = 0;
        QByteArray name;
        quint32 count = 0;
        // The order matters: the name length is compared with the bytes left before it is narrowed
        // to int, and the facet count is checked before anything is reserved. An empty name is
        // accepted.
        if (!in.u32(nameLength) || nameLength > quint64(in.left()) || !in.bytes(int(nameLength), name) || !in.u32(count) ||
            !in.has(qint64(count) * 4))
            return fail(QStringLiteral("group %1 is cut short").arg(g));
        Group group{QString::fromUtf8(name), {}};
        group.facets.reserve(int(count));
        for (quint32 i = 0; i < count; ++i) {
            quint32 facet = 0;
            in.u32(facet);
            // Only the range is checked; a facet may appear in several groups, or in none.
            if (facet >= facets)
                return fail(QStringLiteral("group %1 names the missing facet %2").arg(group.name).arg(facet));
            group.facets.append(int(facet));
        }
        m_groups.append(group);
    }
    // Bytes after the last group are ignored.
    return true;
}
