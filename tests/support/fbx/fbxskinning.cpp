/*
 * Works out where a mesh's points lie at a given time from the records of an FBX file alone.
 * skinnedPoints() takes restPoints() and blends them by the clusters' weights. A cluster's matrix
 * needs globalTransform(), which multiplies localTransform() up the parents, and that reads its
 * values through animated() and curveValue(). Matrices are indexed [row][column] for column
 * vectors, so the translation is in the fourth column and the right-hand factor of a product acts
 * first. Times are in seconds until animated() turns them into the file's ticks.
 */
#include "fbxskinning.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = FbxSkinning::Matrix;
using Point = FbxSkinning::Point;

// The file's time unit.
constexpr double TicksPerSecond = 46186158000.0;
// The axes of each rotation order, the first turning first.
constexpr int OrderAxes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};

Matrix identity()
{
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1;
    return m;
}

Matrix translation(const Point& t)
{
    Matrix m = identity();
    for (int i = 0; i < 3; ++i)
        m[i][3] = t[i];
    return m;
}

Matrix scaling(const Point& s)
{
    Matrix m = identity();
    for (int i = 0; i < 3; ++i)
        m[i][i] = s[i];
    return m;
}

Matrix axisRotation(int axis, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    // The other two axes in cyclic order, which makes each turn right-handed: 90 degrees about Z
    // takes X to Y, and about Y takes Z to X.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    Matrix m = identity();
    m[a][a] = std::cos(radians);
    m[a][b] = -std::sin(radians);
    m[b][a] = std::sin(radians);
    m[b][b] = std::cos(radians);
    return m;
}

Matrix rotation(const Point& degrees, int order)
{
    // An order outside 0 to 5 is read as 0, X then Y then Z.
    const int* axes = OrderAxes[order >= 0 && order < 6 ? order : 0];
    Matrix m = identity();
    // Each new turn goes on the left, so order 0 gives Z * Y * X and X acts first.
    for (int i = 0; i < 3; ++i)
        m = FbxSkinning::multiply(axisRotation(axes[i], degrees[axes[i]]), m);
    return m;
}

Point negated(const Point& p)
{
    return {-p[0], -p[1], -p[2]};
}

// A matrix as the file stores it: row by row for row vectors, translation last.
Matrix fileMatrix(const std::vector<double>& values)
{
    // Swapping the indexes moves the translation, values 12 to 14, into the fourth column. A list
    // that is not 16 long gives the identity.
    Matrix m = identity();
    if (values.size() == 16)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[c][r] = values[size_t(r * 4 + c)];
    return m;
}

Point vectorProperty(const FbxRecord& object, const QByteArray& name, double otherwise)
{
    const std::vector<FbxValue> values = FbxTreeQuery::property(object, name);
    if (values.size() < 3)
        return {otherwise, otherwise, otherwise};
    return {FbxTreeQuery::number(values[0]), FbxTreeQuery::number(values[1]), FbxTreeQuery::number(values[2])};
}

double numberProperty(const FbxRecord& object, const QByteArray& name, double otherwise)
{
    const std::vector<FbxValue> values = FbxTreeQuery::property(object, name);
    return values.empty() ? otherwise : FbxTreeQuery::number(values[0]);
}

// A curve's value at `ticks`: held before its first and after its last key, linear between.
double curveValue(const FbxRecord& curve, double ticks)
{
    const std::vector<double> times = FbxTreeQuery::childNumbers(curve, "KeyTime");
    const std::vector<double> values = FbxTreeQuery::childNumbers(curve, "KeyValueFloat");
    const size_t count = std::min(times.size(), values.size());
    if (count == 0)
        return 0;
    if (ticks <= times[0])
        return values[0];
    for (size_t k = 1; k < count; ++k)
        if (ticks <= times[k]) {
            // ticks lies after key k - 1 and not after key k, so the divisor is above zero even
            // when keys share a time. With 5 at 0.25 s and 10 at 1 s, 0.5 s gives f = 1/3 and a
            // value of about 6.67.
            const double f = (ticks - times[k - 1]) / (times[k] - times[k - 1]);
            return values[k - 1] + f * (values[k] - values[k - 1]);
        }
    return values[count - 1];
}

} // namespace

FbxSkinning::FbxSkinning(const FbxRecord& document) : query(document) {}

Point FbxSkinning::apply(const Matrix& m, const Point& p)
{
    Point out{};
    for (int r = 0; r < 3; ++r)
        out[size_t(r)] = m[r][0] * p[0] + m[r][1] * p[1] + m[r][2] * p[2] + m[r][3];
    return out;
}

Matrix FbxSkinning::multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

Matrix FbxSkinning::inverse(const Matrix& m)
{
    // Affine: the 3×3 part by cofactors, then the translation.
    const auto& a = m;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix inv = identity();
    if (std::fabs(det) < 1e-300)
        return inv;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Row and column trade places to get the transposed cofactors, and the cyclic indexes
            // bring the signs with them, so none is written out.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
        }
    for (int r = 0; r < 3; ++r)
        inv[r][3] = -(inv[r][0] * a[0][3] + inv[r][1] * a[1][3] + inv[r][2] * a[2][3]);
    return inv;
}

Point FbxSkinning::animated(const FbxRecord& model, const QByteArray& property, double seconds) const
{
    // Three sources, each overriding the one before: the model's own property, the curve node's
    // value such as "d|X", and the curve joined to that channel. With none of them, scaling is 1
    // and the others are 0.
    Point value = vectorProperty(model, property, property == "Lcl Scaling" ? 1.0 : 0.0);
    const qint64 id = FbxTreeQuery::id(model);
    for (const FbxRecord* curveNode : query.sources(id, "AnimationCurveNode")) {
        // A curve node may drive another property of the model; the connection's property, such as
        // "Lcl Rotation", tells which.
        const QByteArray* through = query.connectionProperty(FbxTreeQuery::id(*curveNode), id);
        if (!through || *through != property)
            continue;
        const char* channels[] = {"d|X", "d|Y", "d|Z"};
        for (int i = 0; i < 3; ++i) {
            value[size_t(i)] = numberProperty(*curveNode, channels[i], value[size_t(i)]);
            for (const FbxRecord* curve : query.sources(FbxTreeQuery::id(*curveNode), "AnimationCurve")) {
                const QByteArray* channel = query.connectionProperty(FbxTreeQuery::id(*curve), FbxTreeQuery::id(*curveNode));
                if (channel && *channel == channels[i])
                    value[size_t(i)] = curveValue(*curve, seconds * TicksPerSecond);
            }
        }
    }
    return value;
}

Matrix FbxSkinning::localTransform(const FbxRecord& model, double seconds) const
{
    // Without RotationActive the order, the pre-rotation and the post-rotation have no effect,
    // even if the model holds values for them.
    const bool active = numberProperty(model, "RotationActive", 0) != 0;
    const int order = active ? int(numberProperty(model, "RotationOrder", 0)) : 0;
    const Point pivot = vectorProperty(model, "RotationPivot", 0);
    Matrix turn = rotation(animated(model, "Lcl Rotation", seconds), order);
    if (active)
        turn = multiply(multiply(rotation(vectorProperty(model, "PreRotation", 0), 0), turn),
                        inverse(rotation(vectorProperty(model, "PostRotation", 0), 0)));
    // Built from the left, so scaling acts first, then the turn about the pivot, then the
    // translation. With pivot (1, 0, 0) and 90 degrees about Z, the pivot stays put and (2, 0, 0)
    // goes to (1, 1, 0).
    Matrix local = translation(animated(model, "Lcl Translation", seconds));
    for (const Matrix& next :
         {translation(pivot), turn, translation(negated(pivot)), scaling(animated(model, "Lcl Scaling", seconds))})
        local = multiply(local, next);
    return local;
}

Matrix FbxSkinning::globalTransform(const QString& name, double seconds) const
{
    const FbxRecord* model = query.object("Model", "Model", name);
    Matrix global = identity();
    while (model) {
        // The parent goes on the left, as it acts after its child. In the skin sample Bone2 comes
        // to x = 0 + 1 + 1 = 2. An unknown name skips the loop and gives the identity.
        global = multiply(localTransform(*model, seconds), global);
        const QVector<const FbxRecord*> parents = query.destinations(FbxTreeQuery::id(*model), "Model");
        model = parents.isEmpty() ? nullptr : parents.first();
    }
    return global;
}

const FbxRecord* FbxSkinning::geometryOf(const QString& name) const
{
    const FbxRecord* model = query.object("Model", "Model", name);
    const QVector<const FbxRecord*> geometries =
        model ? query.sources(FbxTreeQuery::id(*model), "Geometry") : QVector<const FbxRecord*>();
    return geometries.isEmpty() ? nullptr : geometries.first();
}

std::vector<Point> FbxSkinning::restPoints(const QString& model) const
{
    const FbxRecord* geometry = geometryOf(model);
    const std::vector<double> values = geometry ? FbxTreeQuery::childNumbers(*geometry, "Vertices") : std::vector<double>();
    std::vector<Point> points;
    // Seven numbers give two points; an incomplete last point is dropped.
    for (size_t i = 0; i + 2 < values.size(); i += 3)
        points.push_back({values[i], values[i + 1], values[i + 2]});
    return points;
}

std::vector<Point> FbxSkinning::skinnedPoints(const QString& model, double seconds) const
{
    const std::vector<Point> rest = restPoints(model);
    const FbxRecord* geometry = geometryOf(model);
    if (!geometry)
        return rest;
    std::vector<Point> sums(rest.size(), Point{0, 0, 0});
    std::vector<double> weights(rest.size(), 0.0);
    for (const FbxRecord* skin : query.sources(FbxTreeQuery::id(*geometry), "Deformer")) {
        // Blend shapes hang on the geometry as deformers too, but of another kind.
        if (FbxTreeQuery::kind(*skin) != "Skin")
            continue;
        for (const FbxRecord* cluster : query.sources(FbxTreeQuery::id(*skin), "Deformer")) {
            const QVector<const FbxRecord*> links = query.sources(FbxTreeQuery::id(*cluster), "Model");
            if (links.isEmpty())
                continue;
            // The file's "Transform" is already the inverse of the link's bind matrix times the mesh's.
            const Matrix deform = multiply(globalTransform(FbxTreeQuery::name(*links.first()), seconds),
                                           fileMatrix(FbxTreeQuery::childNumbers(*cluster, "Transform")));
            const std::vector<double> indexes = FbxTreeQuery::childNumbers(*cluster, "Indexes");
            const std::vector<double> clusterWeights = FbxTreeQuery::childNumbers(*cluster, "Weights");
            // Indexes and weights are paired by position, up to the end of the shorter list.
            for (size_t k = 0; k < indexes.size() && k < clusterWeights.size(); ++k) {
                const size_t vertex = size_t(indexes[k]);
                if (vertex >= rest.size())
                    continue;
                // In the bind pose deform comes to the mesh's own global matrix, so the moved
                // points are in scene space.
                const Point moved = apply(deform, rest[vertex]);
                for (int c = 0; c < 3; ++c)
                    sums[vertex][size_t(c)] += clusterWeights[k] * moved[size_t(c)];
                weights[vertex] += clusterWeights[k];
            }
        }
    }
    // Dividing by the sum allows weights that do not add up to 1: 0.5 at y = 0 and 1.0 at y = 3
    // give 3 / 1.5 = 2. Points without weight keep their rest position.
    std::vector<Point> skinned = rest;
    for (size_t v = 0; v < rest.size(); ++v)
        if (weights[v] > 0)
            for (int c = 0; c < 3; ++c)
                skinned[v][size_t(c)] = sums[v][size_t(c)] / weights[v];
    return skinned;
}
