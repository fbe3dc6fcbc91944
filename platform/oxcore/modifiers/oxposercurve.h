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

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;

    enum CurveSection : short { SectionCurve = 750 };

private:
    QPointer<OxBone> m_bone;
    int m_axis;
};
