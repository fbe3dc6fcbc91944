#pragma once

#include "cbvhbodypart.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class CBvhHeader;
class CSkelHeader;
class OxNode;
struct CBvhOperation;

// Matches the file's joints to the figure's bones by name: the bone list,
// the pattern tables, the mapping of each joint as it is read and its
// completion once the header is read.
class CBvhMapping {
public:
    explicit CBvhMapping(CBvhOperation& operation) : m_operation(operation) {}

    // Which text of a bone its record's name is: the label shown on import, the name written on export.
    enum class BoneNames { Labels, ObjectNames };
    // One bone record per bone below the figure, depth first, parents first.
    void collectSkeletonBones(BoneNames names = BoneNames::Labels);
    // Maps the joint record being appended to a bone (its tname and node).
    void mapJointName(CBvhHeader& current);
    // After the header: maps parents through the figure, passes each joint's
    // mapping to its channel records and puts the root on the first bone.
    void completeMapping();
    // Whether the file's figure holds its arms along X, from its right
    // shoulder, and the hip turn that brings it to face the figure.
    void detectArmOrientation(bool& armsAlongX, float& hipTurn) const;

    CSkelHeader* findSkeletonBone(const QString& pattern) const;
    CBvhHeader* findRecordByNode(const OxNode* node) const;
    // Unmaps every record mapped to `node`.
    void releaseBone(const OxNode* node);

    // Wildcard `pattern` found anywhere in `text`, without regard to case; a
    // pattern written "\bword\b" matches the whole word.
    static bool matches(const QString& pattern, const QString& text);
    static bool matchesAny(const QStringList& patterns, const QString& text);
    static const QStringList& jointPatterns();
    static const QStringList& alignmentPatterns();
    // The body part a bone stands for, by its label, else its name, and the parts below it.
    static CBvhBodyPart bonePart(const OxNode* node);

private:
    void assign(CBvhHeader& record, const CSkelHeader& bone);
    static void mapToNode(CBvhHeader& record, OxNode* node);
    static void unmap(CBvhHeader& record);
    // The joint record (not a channel) mapped to `node`, if any.
    CBvhHeader* jointHolding(const OxNode* node) const;
    // Maps every joint whose name tells its body part onto the figure's bone
    // of that part (none when the figure lacks it); trunk and neck chains are
    // shared out over the figure's. Returns each joint's part.
    QHash<const CBvhHeader*, CBvhBodyPart> mapByBodyPart();
    // One bone per joint and one joint per bone, the chains' ends meeting.
    void shareChain(const std::vector<CBvhHeader*>& joints, const std::vector<const CSkelHeader*>& bones);

    CBvhOperation& m_operation;
};
