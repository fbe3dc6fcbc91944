#pragma once

#include "fcollada_export.h"
#include "fmvector3.h"

class FCDocument;

// Whole-document conversions.
class FCOLLADA_EXPORT FCDocumentTools {
public:
    // Turns the document from its asset's up axis to the given one by the
    // shortest rotation R between them, so that every vertex's world position
    // is rotated by R: R is applied to the position, normal, tangent and
    // binormal sources of every mesh, to the control vertices and tangent
    // handles of every spline and NURBS surface (not to trim curves and
    // texture surfaces, which are in parameter space), and R M R^-1 to every node transform
    // (translations, rotation axes, quaternions, matrices, look-at and skew
    // vectors; a scale gets its components swapped as R permutes the axes)
    // and to skin bind-shape and inverse bind matrices; the asset then names
    // the new up axis. Animation curves are not converted. A length factor
    // of 0 leaves lengths untouched; another factor scales lengths to that
    // many metres per unit.
    static void StandardizeUpAxisAndLength(FCDocument* document, const FMVector3& upAxis, float metersPerUnit = 0.0f);
};
