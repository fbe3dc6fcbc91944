#pragma once

#include <vector>

class CMesh3d;
class CClothModel;

// Display geometry of stitches and buttons, with normals and UVs.
class CStitchGeometry {
public:
    // Ribbon width in centimetres and the number of sides of a button.
    static constexpr double kRibbonWidth = 0.3;
    static constexpr int kButtonSides = 8;
    // Height of a button above the surface, in centimetres.
    static constexpr double kButtonLift = 0.05;

    // A thin ribbon through the midpoints of the stitch's point pairs
    // (along the first points when there is a single pair or none paired).
    static void BuildRibbon(const CClothModel& model, CMesh3d& stitch);
    // A regular n-gon of the given diameter at centre, facing along normal;
    // a fan of triangles from its first corner.
    static void BuildButton(CMesh3d& button, const double centre[3], const double normal[3], double diameter);
};
