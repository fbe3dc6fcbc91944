#pragma once

#include "oxmorphsourceboolitem.h"

class OxMorphPoseItem;

// "Reverse Deformations:": whether the file holds the posed figure, to be
// brought back to rest after the "Pose:" row's script has run.
class OxMorphReverseItem : public OxMorphSourceBoolItem {
public:
    OxMorphReverseItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setOn(bool on) override;

private:
    OxMorphPoseItem* m_pose;
};
