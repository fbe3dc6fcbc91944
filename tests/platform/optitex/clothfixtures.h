#pragma once

#include <string>
#include <vector>

class CSceneGraph3d;
class CClothModel;
class CMesh3d;

// Meshes built in code for the cloth engine's tests and bench.
namespace clothfixtures {

enum class Plane { Horizontal, Vertical };

// A square cloth of cells × cells quads (two triangles each) of the given
// side in cm, its corner at origin, lying in XZ (horizontal) or XY
// (vertical, hanging down from origin along −Y); UVs run 0..1 along the
// pattern's axes. Added to the graph, registered and set to simulate.
CClothModel* addCloth(CSceneGraph3d& graph, const std::string& name, int cells, double side, const double origin[3], Plane plane);

// A UV sphere body with outward winding, collide flag on.
CMesh3d* addSphere(CSceneGraph3d& graph, const std::string& name, double radius, const double centre[3], int stacks, int slices);

// The radius of the sphere's flat faces' planes nearest its centre.
double innerRadius(double radius, int stacks, int slices);

// Every edge's length over its rest length, for each model edge.
std::vector<double> edgeStretch(const CClothModel& model);

// The stretch below which the given share (0..1) of the model's edges lie.
double stretchPercentile(const CClothModel& model, double share);

// How many of the mesh's vertices lie closer than radius to centre.
int verticesWithin(const CMesh3d& mesh, const double centre[3], double radius);

double kineticEnergy(const CClothModel& model);

} // namespace clothfixtures
