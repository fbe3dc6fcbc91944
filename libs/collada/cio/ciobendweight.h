#pragma once

#include "fmmatrix44.h"
#include "fmvector3.h"

class ICioPoserJoint;
class ICioPoserRig;

// How strongly a bend joint moves a point: by the point's angle around the
// joint's axis between the joint's four angles, and by where the point lies
// between the joint's inner (dynamic) and outer (static) ellipsoids.
// Every weight is finite and within [0, 1].
class CioBendWeight {
public:
    // rig: the rig of the joint node the weight goes to (its second origin and
    // orientation); joint: the bend joint.
    CioBendWeight(ICioPoserRig* rig, ICioPoserJoint* joint);

    double Weight(const FMVector3T<double>& position) const;
    // 1 inside the inner ellipsoid, 0 outside the outer, in between by where
    // the point lies on its line from the inner to the outer surface.
    double EllipsoidWeight(const FMVector3T<double>& position) const;
    // The weight of a vertex angle (radians) between the angles a, b, c, d.
    static double AngleWeight(double angle, double a, double b, double c, double d);

private:
    FMVector3T<double> m_center;
    FMMatrix44T<double> m_inverseOrientation;
    bool m_applyAngles = false;
    double m_angles[4] = {};
    int m_axis = 0;
    bool m_applyMatrix = false;
    bool m_singular = false;
    FMMatrix44T<double> m_dynamic;
    FMMatrix44T<double> m_inverseDynamic;
    FMMatrix44T<double> m_inverseStatic;
};
