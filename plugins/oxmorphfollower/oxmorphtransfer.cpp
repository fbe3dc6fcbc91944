/*
 * Rebuilds a figure's morph on another mesh in two stages. The first gives each item vertex a set
 * of weighted figure vertices, using the names of the item's face groups to keep left and right
 * apart when it measures how far to look. The second applies those weights to the deltas of one
 * morph. The weights depend on the two meshes alone, so one set serves any number of morphs as
 * long as neither mesh changes.
 */
#include "oxmorphtransfer.h"

#include "oxbox3.h"
#include "oxfacegroup.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxpolymesh.h"

#include <QString>
#include <QtMath>
#include <algorithm>
#include <array>

namespace {

// A distance no search slot starts below.
constexpr double kUnfilled = 9999999.0;

// Only the first letter counts, so "lThigh" and "Lapel" are both left and "Hip" is centre. An
// empty name gives a null character, which is centre too.
int sideOf(const QString& group)
{
    const QChar first = group.isEmpty() ? QChar() : group.at(0).toLower();
    return first == QLatin1Char('l') ? OxLeftSide : first == QLatin1Char('r') ? OxRightSide : OxCentreSide;
}

// The group name of each facet of one kind: the first group that lists it.
QVector<QString> facetGroups(const OxPolyMesh& mesh, int count, const QVector<int>& (OxFaceGroup::*facets)() const)
{
    // A facet that no group lists keeps an empty name, which sideOf() takes as centre.
    QVector<QString> names(count);
    QVector<bool> named(count, false);
    for (int g = 0; g < mesh.getNumFaceGroups(); ++g) {
        const OxFaceGroup* group = mesh.getFaceGroup(g);
        for (int facet : (group->*facets)())
            if (facet >= 0 && facet < count && !named[facet]) {
                names[facet] = group->getName();
                named[facet] = true;
            }
    }
    return names;
}

// Left is the figure's +x half and right its -x half. A vertex at x = 0 is a candidate for both,
// so the seam down the middle is open to either side.
bool isCandidate(int side, const OxVec3& figureVertex)
{
    return side == OxCentreSide || (side == OxLeftSide && figureVertex.x >= 0.0f) ||
           (side == OxRightSide && figureVertex.x <= 0.0f);
}

} // namespace

// Later facets overwrite earlier ones, and triangles go first, then quads, then polygons. A vertex
// shared by a triangle of "lShin" and a quad of "Hip" therefore ends as centre. Changing the order
// of the three passes changes the result.
QVector<int> classifyVertexSides(const OxPolyMesh& item)
{
    QVector<int> sides(item.getNumVertices(), OxLeftSide);
    auto mark = [&sides](const int* corners, int count, const QString& group) {
        const int side = sideOf(group);
        for (int c = 0; c < count; ++c)
            if (corners[c] >= 0 && corners[c] < sides.size())
                sides[corners[c]] = side;
    };
    const QVector<QString> tris = facetGroups(item, item.getNumTris(), &OxFaceGroup::getTris);
    for (int i = 0; i < item.getNumTris(); ++i)
        mark(item.getTrisPtr()[i].vertex, 3, tris[i]);
    const QVector<QString> quads = facetGroups(item, item.getNumQuads(), &OxFaceGroup::getQuads);
    for (int i = 0; i < item.getNumQuads(); ++i)
        mark(item.getQuadsPtr()[i].vertex, 4, quads[i]);
    const QVector<QString> polys = facetGroups(item, item.getNumPolys(), &OxFaceGroup::getPolys);
    for (int i = 0; i < item.getNumPolys(); ++i) {
        const OxPolygon& poly = item.getPolysPtr()[i];
        // The corners of all polygons lie in one shared array; `first` is where this polygon's run
        // of `count` begins.
        mark(item.getPolyVerticesPtr() + poly.first, poly.count, polys[i]);
    }
    return sides;
}

OxFollowWeights findNearestFigureVertices(const OxVertexMesh& figure, const OxPolyMesh& item)
{
    const QVector<int> sides = classifyVertexSides(item);
    const OxVec3* figureVertices = figure.getVerticesPtr();
    const int figureCount = figure.getNumVertices();
    // The length of the bounding box's size, its diagonal, bounds the distance between any two
    // figure vertices. A figure without vertices gets 0, which ends the search below after its
    // first pass.
    const double span = figureCount > 0 ? double(figure.getBoundingBox().getSize().length()) : 0.0;
    OxFollowWeights weights(item.getNumVertices());
    for (int v = 0; v < item.getNumVertices(); ++v) {
        const OxVec3 p = item.getVerticesPtr()[v];
        std::array<double, 5> nearest;
        // With fewer than five candidates some slots keep this value and the mean becomes huge, so
        // the first pass reaches every figure vertex.
        nearest.fill(kUnfilled);
        for (int f = 0; f < figureCount; ++f) {
            if (!isCandidate(sides[v], figureVertices[f]))
                continue;
            double distance = double((figureVertices[f] - p).length());
            // Keeps the slots in ascending order: the new distance takes the first larger slot and
            // the value it displaces moves on down. With 1, 3, 7, 9 and an unfilled slot, a
            // distance of 2 gives 1, 2, 3, 7, 9.
            for (double& slot : nearest)
                if (slot > distance)
                    std::swap(slot, distance);
        }
        double radius = 0.0;
        for (double slot : nearest)
            radius += slot;
        radius /= double(nearest.size());
        QMap<int, double>& map = weights[v];
        // A vertex at distance 0 has weight 0 and is left out of the map, so a pass can come back
        // empty. With nearest distances 0, 0, 0, 0 and 10 the radius is 2 and the reach 3, which
        // finds nothing; after two doublings the reach is 12 and the vertex at 10 is taken.
        for (;;) {
            // The side shaped only the radius; this pass takes figure vertices of either side
            // within reach.
            for (int f = 0; f < figureCount; ++f) {
                const double distance = double((figureVertices[f] - p).length());
                const double weight = distance <= 1.5 * radius ? qSqrt(distance) : 0.0;
                if (weight > 0.0)
                    map[f] = weight;
            }
            // A radius of 0 never grows, and past the figure's span no
            // vertex is left to find.
            if (!map.isEmpty() || radius <= 0.0 || 1.5 * radius > span)
                break;
            radius *= 2.0;
        }
        double sum = 0.0;
        for (double weight : qAsConst(map))
            sum += weight;
        // An empty map has a sum of 0 and is left as it is, which avoids dividing by zero.
        if (sum > 0.0)
            for (double& weight : map)
                weight /= sum;
    }
    return weights;
}

// The figure morph must have deltas. The new morph is returned attached to no object, and its
// channel takes the range and clamping but not the current value.
OxMorph* transferMorph(const OxMorph& figureMorph, const OxFollowWeights& weights, int vertexCount)
{
    auto* deltas = new OxMorphDeltas;
    const OxMorphDeltas* source = figureMorph.getDeltas();
    for (int i = 0; i < vertexCount; ++i) {
        OxVec3 sum(0.0f, 0.0f, 0.0f);
        // value() gives an empty map for an index past the end of the weights, so such a vertex
        // gets a zero delta.
        const QMap<int, double> map = weights.value(i);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // A negative index means the morph does not move that figure vertex. Its weight still
            // counts, as a pull towards staying put: with weights 0.5, 0.3 and 0.2 and only the
            // first vertex moved by (0, 2, 0), the item vertex moves by (0, 1, 0).
            const int index = source->getVertexDeltaIndex(it.key());
            if (index >= 0)
                sum += source->getDeltaVec(index) * float(it.value());
        }
        deltas->addDelta(i, sum.x, sum.y, sum.z, true);
    }
    deltas->setVertCount(vertexCount);
    auto* morph = new OxMorph(deltas);
    morph->setName(figureMorph.getName());
    morph->setLabel(figureMorph.getLabel());
    OxFloatProperty* channel = morph->getValueChannel();
    const OxFloatProperty* figureChannel = figureMorph.getValueChannel();
    channel->setPath(QStringLiteral("Morph Follower"));
    channel->setMinMax(figureChannel->getMin(), figureChannel->getMax());
    channel->setIsClamped(figureChannel->isClamped());
    return morph;
}
