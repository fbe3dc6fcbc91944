#pragma once

#include "oxelementdata.h"

class OxNode;

// What the physics posing tool keeps on each bone it simulates ("Movana"):
// whether the bone is pinned, its mass and the stiffness of its joint. The
// pin and the stiffness are saved with the scene; the mass is not.
class OxEasyPoseData : public OxElementData {
    Q_OBJECT
public:
    // Stiffness 25, as a loaded scene makes it.
    OxEasyPoseData();
    // Stiffness from the bone-dynamics table for `bone`'s label.
    explicit OxEasyPoseData(const OxNode* bone);

    // The item on `node`, or null (also for a null node).
    static OxEasyPoseData* of(const OxNode* node);

    Q_INVOKABLE bool isPinned() const { return m_pinned; }
    Q_INVOKABLE void setPinned(bool pinned) { m_pinned = pinned; }
    Q_INVOKABLE float getMass() const { return m_mass; }
    Q_INVOKABLE void setMass(float mass) { m_mass = mass; }
    Q_INVOKABLE float getStiffness() const { return m_stiffness; }
    Q_INVOKABLE void setStiffness(float stiffness) { m_stiffness = stiffness; }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;

    enum PoseDataSection : short { SectionPinned = 16, SectionStiffness = 17 };

private:
    bool m_pinned = false;
    float m_mass = 1.0f;
    float m_stiffness;
};
