#pragma once

#include "oxbox3.h"
#include "oxfloatproperty.h"
#include "oxnode.h"

#include <QPointer>

// A wind source for the cloth simulation: the node's orientation is the
// wind's direction (its local -Z axis), its "Velocity" the wind's strength.
// Drawn as a grey wire fan, picked like any node.
class OptWindNode : public OxNode {
    Q_OBJECT
public:
    OptWindNode();

    // The node's world rotation applied to (0, 0, -1), normalised.
    OxVec3 getWindDirection() const;
    float getVelocity() const;
    OxFloatProperty* getVelocityProperty() const { return m_velocity; }

    bool drawsOwnOutline() const override { return true; }
    void drawOutline(const OxDrawStyle& style, int sceneIndex) const override;
    OxBox3 getLocalBoundingBox() const override;

    // `name` when no scene node has it as label, else the first free "name 2", "name 3" ...
    static QString makeUniqueLabel(const QString& name);

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum WindSection : short { SectionVelocity = 256 };

private:
    void addVelocityProperty();

    QPointer<OxFloatProperty> m_velocity;
    bool m_velocityRestored = false;
};
