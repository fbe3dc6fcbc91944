#pragma once

#include "oxzrnode.h"

class OxNaturalSpline;
class OxWarpen;
class OxWarpenBase;
class OxWarpenModifier;
class OxWarpenZone;

// A deformer applied to an object: the deformer node with its base, its zone
// and the zone's falloff spline. A missing base or zone answers with empty
// text and writes nothing.
class OxZRMagnet : public OxZRNode, public virtual IOxZRMagnet {
public:
    OxZRMagnet(OxWarpenModifier* modifier, OxWarpen* deformer);

    // A new wrapper of the deformer `modifier` applies; null when it applies none.
    static IOxZRMagnet* wrap(OxWarpenModifier* modifier);

    float* getOrigin(float out[3]) override;
    OxZRText getDeformerLabel() override;
    const char* getModifierName() override;
    OxZRText getBaseLabel() override;
    const char* getBaseName() override;
    OxZRText getZoneLabel() override;
    const char* getZoneName() override;
    int getBaseRotationOrder() override;
    int getZoneRotationOrder() override;
    void getBaseOrientation(float rot[4]) override;
    void getZoneOrientation(float rot[4]) override;
    float* getBaseWSPos(float out[3]) override;
    float* getZoneWSPos(float out[3]) override;
    void getBaseLocalTransform(float pos[3], float rot[4], float scale[9]) override;
    void getZoneLocalTransform(float pos[3], float rot[4], float scale[9]) override;
    float getDeformerScale() override;
    float getBaseScale() override;
    float getZoneScale() override;
    int getNumSplinePoints() override;
    void getSplinePoint(int index, float out[2]) override;
    IOxZRProperty* getValueProperty() override;
    int getNumZoneProperties() override;
    IOxZRProperty* getZoneProperty(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxWarpenModifier* m_modifier;
    OxWarpen* m_deformer;
    OxWarpenBase* m_base;
    OxWarpenZone* m_zone;
    const OxNaturalSpline* m_spline;
    int m_numSplinePoints;
    QString m_deformerLabel;
    QString m_baseLabel;
    QString m_zoneLabel;
    QByteArray m_modifierName;
    QByteArray m_baseName;
    QByteArray m_zoneName;
};
