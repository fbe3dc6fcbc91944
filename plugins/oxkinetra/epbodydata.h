#pragma once

#include <QPointer>
#include <ode/ode.h>

#include "oxbone.h"
#include "oxvec3.h"

// The rigid-body record of one simulated bone: its body, the joint to its
// parent's body (with an angular motor for a ball joint), the pins made at a
// drag start, its joint limits and the flags of the participation rule.
// Angles are radians with the sign of the bone's degrees reversed. The
// record owns its ODE parts and destroys them with itself.
struct EpBodyData {
    explicit EpBodyData(OxBone* bone) : node(bone) {}
    ~EpBodyData();
    EpBodyData(const EpBodyData&) = delete;
    EpBodyData& operator=(const EpBodyData&) = delete;

    void destroyBody();
    void destroyJoints();
    void destroyPins();
    // True when the joint to the parent is a hinge (two or more channels locked).
    bool isHinge() const { return joint && dJointGetType(joint) == dJointTypeHinge; }

    dBodyID body = nullptr;
    dJointID joint = nullptr;
    dJointID motor = nullptr;
    dJointID pinBall = nullptr;
    dJointID pinFixed = nullptr;

    int parent = -1;
    int children = 0;
    int depth = 0;
    QPointer<OxBone> node;
    float mass = 1.0f;

    // Per channel X, Y, Z.
    float lowerLimits[3] = {0, 0, 0};
    float upperLimits[3] = {0, 0, 0};
    float startAngles[3] = {0, 0, 0};
    float currentAngles[3] = {0, 0, 0};

    OxVec3 restPosition;
    // In the body's frame, from the body's origin.
    OxVec3 localBoxCenter;
    OxVec3 localEndPoint;

    bool pinned = false;
    bool anchored = false;
    bool onDragChain = false;
    bool onPinnedChain = false;
    bool chainActive = false;
    bool active = true;
    bool previousActive = false;
    int dragAncestorDepth = 0;
};
