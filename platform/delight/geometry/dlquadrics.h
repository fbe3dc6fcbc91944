#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

// The quadric surfaces, diced into a grid over (u, v) with outward normals;
// angles in degrees as in the RenderMan calls.
DlMesh dlCreateSphere(float radius, float zmin, float zmax, float thetamax, const DlParamList& params);
DlMesh dlCreateCylinder(float radius, float zmin, float zmax, float thetamax, const DlParamList& params);
DlMesh dlCreateCone(float height, float radius, float thetamax, const DlParamList& params);
DlMesh dlCreateDisk(float height, float radius, float thetamax, const DlParamList& params);
DlMesh dlCreateTorus(float majorRadius, float minorRadius, float phimin, float phimax, float thetamax, const DlParamList& params);
DlMesh dlCreateParaboloid(float rmax, float zmin, float zmax, float thetamax, const DlParamList& params);
DlMesh dlCreateHyperboloid(const float point1[3], const float point2[3], float thetamax, const DlParamList& params);
