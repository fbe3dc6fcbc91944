#pragma once

#include "oxbase.h"
#include "oxbone.h"

#include <QPointer>

// A bone chain curve of the rig about one axis of a bone; kept for the rig.
class OXCORE_EXPORT OxPoserCurve : public OxBase {
    Q_OBJECT
public:
    explicit OxPoserCurve(OxBone* bone = nullptr, int axis = 0);

    Q_INVOKABLE OxBone* getBone() const { return m_bone; }
    Q_INVOKABLE int getAxis() const { return m_axis; }

    OX_SAVES_SECTIONS_AND_POINTERS

    enum CurveSection : short { SectionCurve = 750 };

private:
    QPointer<OxBone> m_bone;
    int m_axis;
};
