/*
 * Lets the host read a core skeleton: bones and weld ends are addressed by integer index, with
 * getNumBones and getNumWelds giving the counts to go with them.
 */
#pragma once

#include "oxzrnode.h"

class OxBone;
class OxSkeleton;

// A figure: its bones in the figure's order and its welds as bone indices.
class OxZRSkeleton : public OxZRNode, public virtual IOxZRSkeleton {
public:
    OxZRSkeleton(OxSkeleton* skeleton, IOxZRNode* parent);

    bool isSameSkeleton(IOxZRSkeleton* other) override;
    OxZRText getLabel() override;
    bool hasFollowTarget() override;
    IOxZRSkeleton* getFollowTarget() override;
    int getNumBones() override;
    IOxZRBone* getBone(int index) override;
    int getNumWelds() override;
    int getWeldBoneIndex(int index) override;
    int getWeldTargetBoneIndex(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxSkeleton* m_skeleton;
    // Text made by oxZRText points into its string's own buffer, so the string has to outlive the
    // host's use of it.
    QString m_label;
    QList<OxBone*> m_bones;
    QVector<int> m_weldBoneIndex;
    QVector<int> m_weldTargetIndex;
};
