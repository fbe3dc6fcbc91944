#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

class CClothModel;
class CShape;
class OCO;
class OCOModifier;
class OptClothMesh;
class OptClothShape;
class OptClothSimulationData;

namespace oxtest {

// A garment built in code: a node with a cloth shape over a 3 × 3 vertex
// grid (four quads, one UV point per vertex) and the garment modifier, and an
// engine model of the same vertices in the engine scene, bound through the
// shape's simulation data.
struct Garment {
    OCO* node = nullptr;
    OptClothShape* shape = nullptr;
    OptClothMesh* mesh = nullptr;
    OCOModifier* modifier = nullptr;
    OptClothSimulationData* data = nullptr;
    CClothModel* model = nullptr;
};
// The 3 × 3 vertex grid in the XZ plane, `depth` apart along Z.
void buildGrid(OptClothMesh& mesh, float depth = 1.0f);
// In the open scene, named `name`. The model's positions are the grid's
// world positions; its vertices are handed to the modifier.
Garment makeGarment(const QString& name = QStringLiteral("Skirt"));
// Forgets the cloth pane's and its tabs' stored settings: a new pane starts
// as at a first start.
void clearClothSettings();

// A stitch of the model named `name` over model vertices 0 → 2 and 6 → 8.
CShape* addStitch(CClothModel& model, const QString& name);
// A button of that size: a square of four corners at the grid's centre,
// facing +Y, its stitch without points (so the engine keeps the square).
CShape* addSquareButton(CClothModel& model, const QString& name, float size);

// Writes the scene file at `path` again to `outPath` with the stored class
// `from` renamed `to` (names of one length), sealed again: a test class that
// writes sections by hand saves a file of the plug-in's own class.
void writeRenamedClassFile(const QString& path, const QByteArray& from, const QByteArray& to, const QString& outPath);

// Registers the plug-in's classes and empties the scene around each test.
class ClothTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace oxtest
