#pragma once

#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"

#include <QPointer>

class OxNode;
class OxVec3;

// One parameter of a Poser-style joint: which rotation channel drives it, the
// joint axis it acts about, and the sphere matrices of the original rig. The
// kinds say how strongly each vertex follows the bone (see weightFor).
class OXCORE_EXPORT OxPoserJointParam : public OxElement {
    Q_OBJECT
public:
    enum ParamType { TwistParam = 0, BendParam = 1, SmoothScaleParam = 2 };
    Q_ENUM(ParamType)
    // Axes 3-5 are the negative X, Y and Z axes.
    enum Axis { XAxis = 0, YAxis = 1, ZAxis = 2, NegXAxis = 3, NegYAxis = 4, NegZAxis = 5 };

    explicit OxPoserJointParam(OxFloatProperty* driver = nullptr, int axis = XAxis);

    virtual int type() const = 0;
    Q_INVOKABLE OxFloatProperty* getDriver() const { return m_driver; }
    Q_INVOKABLE void setDriver(OxFloatProperty* driver);
    Q_INVOKABLE int getAxis() const { return m_axis; }
    Q_INVOKABLE void setAxis(int axis);
    Q_INVOKABLE bool isFlipped() const { return m_flipped; }
    Q_INVOKABLE void setFlipped(bool flipped) { m_flipped = flipped; }
    Q_INVOKABLE bool applyMatrices() const { return m_applyMatrices; }
    Q_INVOKABLE void setApplyMatrices(bool apply) { m_applyMatrices = apply; }
    const OxMatrix4& getStaticMatrix() const { return m_staticMatrix; }
    const OxMatrix4& getDynamicMatrix() const { return m_dynamicMatrix; }
    void setMatrices(const OxMatrix4& staticMatrix, const OxMatrix4& dynamicMatrix, bool apply = true);

    // The unit axis in the joint frame of `bone`.
    OxVec3 axisVector(const OxNode& bone) const;
    // How much the vertex at rest position `p` follows `bone` (1) rather than
    // its parent (0).
    virtual float weightFor(const OxNode& bone, const OxVec3& p) const = 0;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;

    enum ParamSection : short { SectionParam = 700, SectionDriver = 701 };

private:
    QPointer<OxFloatProperty> m_driver;
    int m_axis;
    bool m_flipped = false;
    bool m_applyMatrices = false;
    OxMatrix4 m_staticMatrix;
    OxMatrix4 m_dynamicMatrix;
};
