#pragma once

#include "oxnodeencoder.h"

#include <QList>
#include <QVector>

#include <memory>

class OxBone;
class OxPolyShape;
class OxSkeleton;

// Writes a figure as one model: the polygon geometry of its visible bones
// merged in bone order, welded bones on their targets' vertices and each
// material once.
class OxSkeletonEncoder : public OxNodeEncoder {
public:
    explicit OxSkeletonEncoder(OxSkeleton* figure);
    ~OxSkeletonEncoder() override;

    unsigned encode(OxU3DOutFile& file) override;

private:
    void merge();
    void appendBone(int index);
    // Per vertex of the bone's geometry the merged vertex it is welded to, or -1.
    QVector<int> weldRemap(int index) const;

    OxSkeleton* m_figure;
    QList<OxBone*> m_bones;
    QVector<int> m_offsets;
    std::unique_ptr<OxPolyShape> m_merged;
    bool m_visibleOnly = true;
    bool m_weld = true;
};
