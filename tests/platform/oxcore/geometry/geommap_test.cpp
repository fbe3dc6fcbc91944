/*
 * Checks the binary geometry map by a round trip: OxGeomMapper writes a small mesh to disk and
 * OxGeomMap reads it back. The second test takes the written bytes, spoils one spot at a time and
 * expects each read to fail with its reason. The offsets it patches follow from this mesh and the
 * layout, so a change to either one shifts them.
 */
#include "oxgeommap.h"
#include "oxgeommapper.h"
#include "oxmeshface.h"
#include "oxpolymesh.h"
#include "oxtestfolder.h"
#include "oxtsharedpointer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A triangle and a quad over five vertices, in groups "a" (both) and "b".
OxTSharedPointer<OxPolyMesh> mappedMesh()
{
    OxTSharedPointer<OxPolyMesh> mesh(new OxPolyMesh);
    for (int v = 0; v < 5; ++v)
        mesh->addVertex(OxVec3(float(v), 0, 0));
    mesh->beginEdit(true);
    mesh->activateFaceGroup(QStringLiteral("a"));
    // The quad is added before the triangle, yet the map lists it second, so the facets read back
    // show the sorting by kind.
    oxtest::addFace(*mesh, {4, 3, 2, 1});
    mesh->activateFaceGroup(QStringLiteral("b"));
    oxtest::addFace(*mesh, {0, 1, 2});
    mesh->finishEdit();
    return mesh;
}

// Writes the lowest byte first, as the file does, whatever the machine's own order: 5 becomes 05
// 00 00 00.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace

TEST(GeomMap, readsWhatTheMapperWrote)
{
    OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("mesh/mesh.kym"));
    // The temporary pointer from mappedMesh lives to the end of the full expression, so the mesh
    // is still there during the save.
    ASSERT_TRUE(OxGeomMapper(mappedMesh().get()).save(path, true));
    OxGeomMap map;
    QString error;
    ASSERT_TRUE(map.readFile(path, &error)) << error.toStdString();
    EXPECT_EQ(map.getNumVertices(), 5);
    ASSERT_EQ(map.getNumFacets(), 2);
    // Triangles first, then quads.
    EXPECT_EQ(std::vector<int>(map.getCorners(0), map.getCorners(0) + map.getNumCorners(0)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::vector<int>(map.getCorners(1), map.getCorners(1) + map.getNumCorners(1)), (std::vector<int>{4, 3, 2, 1}));
    ASSERT_EQ(map.getNumGroups(), 2);
    EXPECT_EQ(map.getGroup(map.findGroup(QStringLiteral("a"))).facets, (QVector<int>{0, 1}));
    EXPECT_EQ(map.getGroup(map.findGroup(QStringLiteral("b"))).facets, (QVector<int>{0}));
    EXPECT_EQ(map.findGroup(QStringLiteral("c")), -1);
}

TEST(GeomMap, damagedMapsAreRefusedWithTheirReason)
{
    OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("good.kym"));
    ASSERT_TRUE(OxGeomMapper(mappedMesh().get()).save(path, false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    // Layout: magic, vertex count at 4, facet count at 8, the triangle's
    // corner count at 12 and its vertices from 13, the quad from 25.
    auto patched = [&good](int at, const QByteArray& bytes) { return good.left(at) + bytes + good.mid(at + bytes.size()); };
    // The quad has one byte for its corner count and 4 * 4 for its vertices, so the groups start
    // at 42.
    const int groupsAt = 25 + 1 + 16;
    struct Case {
        const char* what;
        QByteArray data;
        const char* reason;
    };
    // Counts are held against what the data can back. A corner count of 0xff would need 255 * 4 =
    // 1020 bytes, and 2^24 vertices face only 3 + 4 = 7 corners. The last four bytes are the final
    // group's last facet index; the map has facets 0 and 1, so 2 names none.
    const Case cases[] = {
        {"empty", QByteArray(), "not a geometry map"},
        {"another magic", patched(0, "KYM2"), "not a geometry map"},
        {"no counts", good.left(6), "counts are missing"},
        {"more vertices than a map holds", patched(4, u32(0xFFFFFFF0u)), "more than a map holds"},
        // The weld took 463 MB for such a map of 41 KB.
        {"more vertices than its corners name", patched(4, u32(1 << 24)), "more than the file's 7 corners name"},
        {"more facets than the file holds", patched(8, u32(1000000)), "do not fit"},
        {"a vertex past the count", patched(13, u32(5)), "missing vertex 5"},
        {"a facet with two corners", patched(12, QByteArray(1, '\2')), "fewer than three corners"},
        {"cut inside the facets", good.left(20), "do not fit"},
        {"a facet longer than the file", patched(12, QByteArray(1, '\xff')), "cut short"},
        {"no group count", good.left(groupsAt), "group count is missing"},
        {"more groups than the file holds", patched(groupsAt, u32(0x7FFFFFFF)), "do not fit"},
        {"a group cut short", good.left(good.size() - 2), "cut short"},
        {"a group naming a missing facet", patched(good.size() - 4, u32(2)), "missing facet 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OxGeomMap map;
        QString error;
        EXPECT_FALSE(map.read(c.data, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        // A failed read has to leave the map empty, not half filled with what came before the
        // damage.
        EXPECT_EQ(map.getNumFacets(), 0);
        EXPECT_EQ(map.getNumVertices(), 0);
    }
    OxGeomMap map;
    QString error;
    EXPECT_FALSE(map.readFile(folder.filePath(QStringLiteral("missing.kym")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be opened")));
}
