#pragma once

#include "oxcore_export.h"
#include "oxscenescopeaction.h"

// Copies the pose of one side of the selected figure to the other side, as
// one undo step, after asking which side leads. A bone named for one side
// ("lHand", "leftEye") gives its transform channels, mirrored, to the bone
// named for the other ("rHand", "rightEye"); bones of the middle keep theirs.
class OXCORE_EXPORT OxSymmetryAction : public OxSceneScopeAction {
    Q_OBJECT
public:
    OxSymmetryAction();

    // The name of the bone on the other side, or empty when `name` is not
    // one of the leading side (left with `leftToRight`, else right).
    static QString otherSideName(const QString& name, bool leftToRight);
    // Gives `to` the pose of `from` mirrored across the figure's middle
    // plane (x = 0): the x translation and the y and z rotations change sign.
    // Mirror-image bones (mirrored joint frames, the same rotation order)
    // then take mirror-image places. Locked channels of `to` stay.
    static void mirrorPose(const OxNode* from, OxNode* to);

public Q_SLOTS:
    QString getActionGroup() const override;

protected:
    bool prepare(const QList<OxNode*>& nodes) override;
    void actOn(const QList<OxNode*>& nodes) override;

private:
    bool m_leftToRight = true;
};
