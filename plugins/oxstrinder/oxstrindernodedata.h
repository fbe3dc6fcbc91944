#pragma once

#include "oxbase.h"
#include "oxquat.h"
#include "oxvec3.h"

#include <QMap>
#include <QVector>

class OxFloatProperty;
class OxNode;

// The stored state of one node inside a pose dot: translation, scales,
// rotation (from the node's rotation channels) and property values.
class OxStrinderNodeData : public OxBase {
    Q_OBJECT
public:
    OxStrinderNodeData();

    OxVec3 getPos() const { return m_pos; }
    OxVec3 getScale() const { return m_scale; }
    double getGeneralScale() const { return m_generalScale; }
    OxQuat getRot() const { return m_rot; }
    // Values by property; an entry goes when its property is deleted.
    const QMap<OxFloatProperty*, double>& getPropertyValues() const { return m_values; }
    void setPropertyValue(OxFloatProperty* property, double value);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum Section : short { SectionPos = 531, SectionScale = 532, SectionRot = 534, SectionValues = 535 };

public Q_SLOTS:
    void setPos(OxVec3 pos) { m_pos = pos; }
    void setScale(OxVec3 scale, double genScale);
    void setRot(OxQuat rot) { m_rot = rot; }
    // Stores `val` for every blendable property of `node` that is named
    // `name` or whose owner is.
    void addPropVal(OxNode* node, QString name, double val);

private:
    OxVec3 m_pos;
    OxVec3 m_scale = OxVec3(1.0f, 1.0f, 1.0f);
    double m_generalScale = 1.0;
    OxQuat m_rot;
    QMap<OxFloatProperty*, double> m_values;
    // Values of section 535 until their properties are delivered.
    QVector<double> m_pending;
    int m_skippedValues = 0;
};
