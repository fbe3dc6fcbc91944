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

    // What a damaged file held that was read another way than it says.
    struct Damage {
        int badNumbers = 0;    // words, NaN, infinite or out-of-range values, read as 0
        int channelCounts = 0; // CHANNELS counts that disagree with the names after them
        int shortLines = 0;    // motion lines with fewer values than the channels
    };

    // Far above any figure's few hundred bones; beyond them a file is refused.
    static constexpr int MaxDepth = 1000;
    static constexpr int MaxJoints = 10000;
    static constexpr int MaxChannels = 100000;

    explicit CBvhReader(Records& records);
    void setJointMapper(const JointMapper& mapper) { m_mapJoint = mapper; }

    // Header mode on, no end site open, no records.
    void resetReader();
    // Reads one header line; header mode ends with the line holding "Frame
    // Time:". Nothing more is read once the header is refused.
    void readBvhHierarchy(const QByteArray& line);
    // Splits one motion line over the channel records in list order and hands
    // each joint's values to `apply`; values beyond the channels are ignored.
    void readMotionLine(const QByteArray& line, const BoneSink& apply);
    // Reads the header of `text` and returns its motion lines: the whole file
    // from a string, for tests and the fuzzer.
    QList<QByteArray> readText(const QByteArray& text);

    bool headerMode() const { return m_headerMode; }
    // The count "Frames:" gives; -1 when it is missing, negative or no number.
    int frameCount() const { return m_frameCount; }
    float frameTime() const { return m_frameTime; }
    int jointCount() const { return m_jointCount; }
    int channelCount() const { return m_channelCount; }
    // Why the header cannot be imported; empty while it can.
    const QString& refusal() const { return m_refusal; }
    const Damage& damage() const { return m_damage; }

    // True for a name ending in ".bvh" in any case whose file opens.
    static bool acceptsFile(const QString& path);
    // Whether a file starting with this line is a BVH file: it holds "HIERARCHY".
    static bool beginsBvhFile(const QByteArray& firstLine);
    // Calls `take` for every record after the first of a run of consecutive
    // records of one name, with that first record (a joint and its channels).
    static void forEachRunMember(Records& records, const std::function<void(CBvhHeader&, const CBvhHeader&)>& take);
    // Joints that are never mapped: WORLD_ROOT, the word "body", "body:<digit>".
    static bool isIgnoredJoint(const QString& name);

private:
    void appendRecord(int code);
    void refuse(const QString& reason);
    // Reads the channel names of a CHANNELS token at `at`; returns the index after them.
    int readChannels(const QList<QByteArray>& tokens, int at);

    Records& m_records;
    JointMapper m_mapJoint;
    CBvhHeader m_current;
    bool m_headerMode = true;
    bool m_inEndSite = false;
    int m_frameCount = -1;
    float m_frameTime = 0.0f;
    int m_jointCount = 0;
    int m_channelCount = 0;
    // The last joint record appended at each depth: the parent of the records one deeper.
    std::vector<CBvhHeader*> m_lastJointAtDepth;
    QString m_refusal;
    Damage m_damage;
};
