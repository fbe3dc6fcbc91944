#pragma once

#include "oxcore_export.h"
#include "oxmatrix4.h"

#include <QString>

class OxElement;
class OxFloatProperty;

// A falloff sphere of a joint parameter as ten float controls, private
// rigging properties of the parameter: the sphere's matrix is the scales
// (uniform times per axis), then the turns about X, Y and Z (degrees), then
// the translation, for row vectors.
class OXCORE_EXPORT OxPoserJointSphere {
public:
    // Adds the controls, named `prefix` followed by the control's own name,
    // to `owner`'s private properties.
    OxPoserJointSphere(OxElement* owner, const QString& prefix);

    OxFloatProperty* getXTransControl() const { return m_controls[XTrans]; }
    OxFloatProperty* getYTransControl() const { return m_controls[YTrans]; }
    OxFloatProperty* getZTransControl() const { return m_controls[ZTrans]; }
    OxFloatProperty* getScaleControl() const { return m_controls[Scale]; }
    OxFloatProperty* getXScaleControl() const { return m_controls[XScale]; }
    OxFloatProperty* getYScaleControl() const { return m_controls[YScale]; }
    OxFloatProperty* getZScaleControl() const { return m_controls[ZScale]; }
    OxFloatProperty* getXRotControl() const { return m_controls[XRot]; }
    OxFloatProperty* getYRotControl() const { return m_controls[YRot]; }
    OxFloatProperty* getZRotControl() const { return m_controls[ZRot]; }
    enum Control { XTrans, YTrans, ZTrans, Scale, XScale, YScale, ZScale, XRot, YRot, ZRot, NumControls };
    OxFloatProperty* getControl(int control) const { return m_controls[control]; }

    // The matrix the controls compose, after their controllers.
    OxMatrix4 getMatrix() const;
    // Sets the controls' own values to the parts of `matrix` (no shear); a
    // flat matrix keeps its translation and the lengths of its rows.
    void setMatrix(const OxMatrix4& matrix);

private:
    OxFloatProperty* m_controls[NumControls];
};
