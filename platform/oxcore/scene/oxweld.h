#pragma once

#include "oxbase.h"
#include "oxbone.h"

#include <QPointer>

// Joins the geometry of a bone to a target bone of the same figure where the
// two meet (for welding seams into one mesh).
class OXCORE_EXPORT OxWeld : public OxBase {
    Q_OBJECT
public:
    explicit OxWeld(OxBone* weldBone = nullptr, OxBone* targetBone = nullptr);

    Q_INVOKABLE OxBone* getWeldBone() const { return m_weldBone; }
    Q_INVOKABLE OxBone* getTargetBone() const { return m_targetBone; }

    OX_SAVES_SECTIONS_AND_POINTERS

    enum WeldSection : short { SectionBones = 120 };

private:
    QPointer<OxBone> m_weldBone;
    QPointer<OxBone> m_targetBone;
};
