#pragma once

#include "oxmodifier.h"
#include "oxwarpen.h"

#include <QPointer>

// Applies a deformer (OxWarpen) to an object's rest-space mesh, scaled by the
// modifier's value channel.
class OXCORE_EXPORT OxWarpenModifier : public OxModifier {
    Q_OBJECT
public:
    explicit OxWarpenModifier(OxWarpen* warpen = nullptr);
    ~OxWarpenModifier() override;

    OxFloatProperty* getValueChannel() const override { return m_value; }
    Q_INVOKABLE OxWarpen* getWarpen() const { return m_warpen; }
    Q_INVOKABLE void setWarpen(OxWarpen* warpen);
    // Increases with every modifier made: the deformer lists its modifiers by it.
    quint64 getSerial() const { return m_serial; }

    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    void objectChanged() override;

    OX_SAVES_SECTIONS_AND_POINTERS

    enum WarpenModifierSection : short { SectionWarpen = 760 };

private:
    // A modifier is on its deformer's list while it sits on an object.
    void updateListing();

    OxFloatProperty* m_value;
    QPointer<OxWarpen> m_warpen;
    QPointer<OxWarpen> m_listedBy;
    quint64 m_serial;
};
