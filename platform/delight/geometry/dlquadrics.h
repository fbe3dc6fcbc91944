#pragma once

#include "dlflatness.h"
#include "dlmesh.h"
#include "dlparamlist.h"

// The quadric surfaces, diced into a grid over (u, v) with outward normals;
// angles in degrees as in the RenderMan calls; diced to the flatness when one is given.
DlMesh dlCreateSphere(float radius, float zmin, float zmax, float thetamax, const DlParamList& params,
                      DlFlatness* flatness = nullptr);
DlMesh dlCreateCylinder(float radius, float zmin, float zmax, float thetamax, const DlParamList& params,
                        DlFlatness* flatness = nullptr);
DlMesh dlCreateCone(float height, float radius, float thetamax, const DlParamList& params, DlFlatness* flatness = nullptr);
DlMesh dlCreateDisk(float height, float radius, float thetamax, const DlParamList& params, DlFlatness* flatness = nullptr);
DlMesh dlCreateTorus(float majorRadius, float minorRadius, float phimin, float phimax, float thetamax, const DlParamList& params,
                     DlFlatness* flatness = nullptr);
DlMesh dlCreateParaboloid(float rmax, float zmin, float zmax, float thetamax, const DlParamList& params,
                          DlFlatness* flatness = nullptr);
// A quadric's mesh diced again from its surface on an nu x nv grid, keeping its constant
// colour and opacity; the mesh itself when it keeps no surface.
DlMesh dlDiceQuadricAgain(const DlMesh& mesh, int nu, int nv);
DlMesh dlCreateHyperboloid(const float point1[3], const float point2[3], float thetamax, const DlParamList& params,
                           DlFlatness* flatness = nullptr);
