#pragma once

#include "cbvhheader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// The first stage of a BVH import: turns the header's lines into records and
// each motion line into values per bone. Never touches the scene; the joint
// mapper (set by the importer) maps each joint record as it is appended.
class CBvhReader {
public:
    using Records = std::vector<std::unique_ptr<CBvhHeader>>;
    using JointMapper = std::function<void(CBvhHeader&)>;

    // The values one motion line holds for the consecutive channels of one joint.
    struct BoneValues {
        CBvhHeader* record = nullptr; // the first channel record of the joint
        OxVec3 position;
        bool positionUsed[3] = {false, false, false};
        OxVec3 rotation; // degrees
        bool hasRotation = false;
        OxVec3 scale{1, 1, 1};
        bool hasScale = false;
    };
    using BoneSink = std::function<void(const BoneValues&)>;

    explicit CBvhReader(Records& records);
    void setJointMapper(const JointMapper& mapper) { m_mapJoint = mapper; }

    // Header mode on, no end site open, no records.
    void resetReader();
    // Reads one header line; header mode ends with the line holding "Frame Time:".
    void readBvhHierarchy(const QByteArray& line);
    // Splits one motion line over the channel records in list order and hands
    // each joint's values to `apply`; values beyond the channels are ignored.
    void readMotionLine(const QByteArray& line, const BoneSink& apply) const;
    // Reads the header of `text` and returns its motion lines: the whole file
    // from a string, for tests and the fuzzer.
    QList<QByteArray> readText(const QByteArray& text);

    bool headerMode() const { return m_headerMode; }
    int frameCount() const { return m_frameCount; }
    float frameTime() const { return m_frameTime; }

    // True for a name ending in ".bvh" in any case whose file opens and whose
    // first line holds "HIERARCHY".
    static bool acceptsFile(const QString& path);
    // Joints that are never mapped: WORLD_ROOT, the word "body", "body:<digit>".
    static bool isIgnoredJoint(const QString& name);

private:
    void appendRecord(int code);
    CBvhHeader* findParentRecord(int depth) const;
    // Reads the channel names of a CHANNELS token at `at`; returns the index after them.
    int readChannels(const QList<QByteArray>& tokens, int at);

    Records& m_records;
    JointMapper m_mapJoint;
    CBvhHeader m_current;
    bool m_headerMode = true;
    bool m_inEndSite = false;
    int m_frameCount = 0;
    float m_frameTime = 0.0f;
};
