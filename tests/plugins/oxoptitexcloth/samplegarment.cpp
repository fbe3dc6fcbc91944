#include "samplegarment.h"

#include "drapescene.h"
#include "optclothmesh.h"
#include "optclothshape.h"
#include "ostitch.h"
#include "oxmap.h"
#include "oxscene.h"

#include <QHash>
#include <QList>
#include <QVector>

namespace oxtest {

namespace {

// In the scene's units: the figure's shoulders lie at 146, its head reaches 173 and,
// turned as the example turns it, 15 before and behind its middle. The poncho starts
// clear of both, the head through its hole, and hangs to about the waist.
constexpr float kSpacing = 4, kHalfWidth = 48, kHalfDepth = 44, kHeight = 165;
constexpr int kColumns = int(2 * kHalfWidth / kSpacing) + 1, kRows = int(2 * kHalfDepth / kSpacing) + 1;
// Grid lines round the 32 × 32 hole: the head passes through it, the
// shoulders (39 wide) do not. The side panels run the whole depth.
constexpr int kHoleLeft = 8, kHoleRight = kColumns - 1 - kHoleLeft, kHoleBack = 7, kHoleFront = kRows - 1 - kHoleBack;

enum Panel { Front, Back, Left, Right };

Panel panelOfCell(int column, int row)
{
    if (column < kHoleLeft)
        return Right;
    if (column >= kHoleRight)
        return Left;
    return row >= kHoleFront ? Front : Back;
}

bool isHole(int column, int row)
{
    return column >= kHoleLeft && column < kHoleRight && row >= kHoleBack && row < kHoleFront;
}

// The panels' vertices, each panel its own (seams are stitched, not shared).
class PanelVertices {
public:
    int at(Panel panel, int column, int row)
    {
        const int key = (int(panel) * kRows + row) * kColumns + column;
        auto found = m_index.constFind(key);
        if (found != m_index.constEnd())
            return found.value();
        positions.append(OxVec3(-kHalfWidth + column * kSpacing, kHeight, -kHalfDepth + row * kSpacing));
        uvs.append(OxPnt2(float(column) / (kColumns - 1), float(row) / (kRows - 1)));
        return m_index[key] = positions.size() - 1;
    }
    QVector<OxVec3> positions;
    QVector<OxPnt2> uvs;

private:
    QHash<int, int> m_index;
};

// Sews panel `a` to panel `b` along grid column `column`, rows `first` to `last`.
OStitch* seam(PanelVertices& vertices, const QString& name, Panel a, Panel b, int column, int first, int last)
{
    std::vector<uint32_t> points;
    for (Panel panel : {a, b})
        for (int row = first; row <= last; ++row)
            points.push_back(uint32_t(vertices.at(panel, column, row)));
    auto* stitch = new OStitch;
    stitch->setName(name);
    stitch->setPoints(std::move(points), {}, 0, 0, 0, 0, 1.0f);
    stitch->buildEngineStitch();
    return stitch;
}

} // namespace

void writeSampleGarmentFile(const QString& path)
{
    // Facets first: they decide which grid points become vertices.
    PanelVertices vertices;
    struct Facet {
        Panel panel;
        int corners[4];
    };
    QVector<Facet> facets;
    for (int row = 0; row + 1 < kRows; ++row)
        for (int column = 0; column + 1 < kColumns; ++column) {
            if (isHole(column, row))
                continue;
            const Panel panel = panelOfCell(column, row);
            facets.append({panel,
                           {vertices.at(panel, column, row), vertices.at(panel, column + 1, row),
                            vertices.at(panel, column + 1, row + 1), vertices.at(panel, column, row + 1)}});
        }
    const QList<OStitch*> seams = {seam(vertices, QStringLiteral("Front_Left"), Front, Left, kHoleRight, kHoleFront, kRows - 1),
                                   seam(vertices, QStringLiteral("Front_Right"), Front, Right, kHoleLeft, kHoleFront, kRows - 1),
                                   seam(vertices, QStringLiteral("Back_Left"), Back, Left, kHoleRight, 0, kHoleBack),
                                   seam(vertices, QStringLiteral("Back_Right"), Back, Right, kHoleLeft, 0, kHoleBack)};
    auto* shape = new OptClothShape;
    OptClothMesh* mesh = shape->getClothMesh();
    mesh->setVertexArray(vertices.positions.size());
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int i = 0; i < vertices.positions.size(); ++i) {
        mesh->setVertex(i, vertices.positions.at(i));
        uvs->appendPnt2Value(vertices.uvs.at(i));
    }
    mesh->addUVSet(uvs);
    mesh->beginEdit(true);
    for (const Facet& facet : qAsConst(facets)) {
        mesh->activateMaterial(facet.panel);
        mesh->startFace();
        for (int corner : facet.corners)
            mesh->addFaceEdge(corner, corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    bindGarment(QStringLiteral("Poncho"), shape, {"Front", "Back", "Left", "Right"}, seams);
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

} // namespace oxtest
