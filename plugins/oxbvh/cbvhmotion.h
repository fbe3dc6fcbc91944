#pragma once

#include "cbvhimportoptions.h"
#include "cbvhreader.h"

#include <QList>
#include <QStringList>
#include <memory>

class CBvhMapping;
class OxFloatProperty;
class OxNode;
struct CBvhOperation;

// The scene side of a BVH import: prepares the scene and the figure's rest
// pose for the file, then turns each motion line's values into keys at the
// scene's current time, frame after frame.
class CBvhMotion {
public:
    CBvhMotion(CBvhOperation& operation, CBvhMapping& mapping);
    ~CBvhMotion();

    // Clears the figure's transform keys from the current time to the end of the animation range.
    void clearAnimation();
    // Time step, ranges, translation switches and rotation limits for the file.
    void prepareScene();
    // Turns the figure into the file's rest pose and notes each joint's rest rotations.
    void alignRestPose();
    // The factor from the file's leg (thigh and shin, or the hip's height) to
    // the figure's; false, the factor kept, when neither can be measured.
    bool computeTranslationScale();
    // The scene step (ticks a frame) of a frame time in seconds; false for a
    // time no step holds (not finite, below one tick, beyond the time line).
    static bool stepOfFrameTime(float frameTime, int& step);

    bool isFrameInRange() const;
    // One frame on, when the next frame is in range.
    void advanceFrame();
    // Keys one joint's values of a motion line.
    void applyBone(const CBvhReader::BoneValues& values);
    void discardPendingTwist();
    // Gives the rotation channels back the clamping they had.
    void restoreRotationLimits();

    CBvhImportOptions options;
    float hipTurn = 0.0f;
    bool armsAlongX = false;
    float translationScale = 1.0f;
    int frameCount = 0;
    int framesApplied = 0;
    int framesBeyondTimeline = 0;
    float frameTime = 0.0f;
    bool applyX = true;
    bool applyY = true;
    bool applyZ = true;
    float baseY = 0.0f;
    bool baseYTaken = false;
    int savedTime = 0;
    bool savedClamp = false;

private:
    struct TwistPair {
        QStringList endList;
        QStringList baseList;
    };
    struct PendingTwist {
        TwistPair pair;
        OxFloatProperty* property = nullptr;
        OxNode* bone = nullptr;
    };

    void applyChannelLimit(OxNode* node, int flags);
    void applyJointRotation(CBvhHeader& record, const OxVec3& radians);
    void correctTwist(CBvhHeader& record);
    OxRotationOrder rotationOrderFromChannels(CBvhHeader& record) const;
    OxFloatProperty* findTwistControl(CBvhHeader& record) const;
    void storeRestRotations(CBvhHeader& record) const;
    // Whether the rest alignment turns the record's bone onto the file's rest direction.
    static bool isAligned(const CBvhHeader& record);
    // Thigh and shin of one side, the figure's and the file's; false when no side has both mapped.
    bool measureLeg(OxNode* first, float& figureLeg, float& fileLeg) const;
    // The root's height above the lowest point, the figure's and the file's.
    void measureHipHeight(OxNode* first, float& figureHeight, float& fileHeight) const;

    CBvhOperation& m_operation;
    CBvhMapping& m_mapping;
    QList<TwistPair> m_twistPairs;
    std::unique_ptr<PendingTwist> m_pendingTwist;
};
