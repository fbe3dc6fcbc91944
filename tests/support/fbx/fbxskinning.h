#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

#include "fbxtreequery.h"

// What a reader that applies a file's skin makes of a document tree: each
// model's transform from its properties and the curves of the first take at
// a time (translation, rotation pivot, pre-rotation, rotation, inverse
// post-rotation, scaling, as the format defines them), and a skinned mesh's
// control points moved by its clusters, each by the link's transform at that
// time times the cluster's "Transform" (the inverse of the link's bind matrix
// times the mesh's), weighted and normalised.
class FbxSkinning {
public:
    using Point = std::array<double, 3>;
    // Column vectors: a point p maps to M p; translation in the last column.
    using Matrix = std::array<std::array<double, 4>, 4>;

    // Keeps pointers into `document`, which must outlive it.
    explicit FbxSkinning(const FbxRecord& document);
    explicit FbxSkinning(FbxRecord&&) = delete;

    // The model's global transform at `seconds`; the identity for a model that is not there.
    Matrix globalTransform(const QString& model, double seconds) const;
    // The control points of the mesh under `model`, skinned at `seconds`;
    // points no cluster weighs stay where the file has them. Empty without such a mesh.
    std::vector<Point> skinnedPoints(const QString& model, double seconds) const;
    // The control points as the file holds them.
    std::vector<Point> restPoints(const QString& model) const;

    static Point apply(const Matrix& m, const Point& p);
    static Matrix multiply(const Matrix& a, const Matrix& b);
    static Matrix inverse(const Matrix& m);

private:
    Matrix localTransform(const FbxRecord& model, double seconds) const;
    // The property's three values at `seconds`: its curves where the take has them, else its own.
    Point animated(const FbxRecord& model, const QByteArray& property, double seconds) const;
    const FbxRecord* geometryOf(const QString& model) const;

    FbxTreeQuery query;
};
