#pragma once

#include "oxvec3.h"

class MovanaModel;
class OxNode;
class OxSkeleton;

// The physics of a drag: each step pulls the dragged bone's drag point
// toward a target with a capped force on its body, steps the world a few
// times and feeds the joints their new angles; the result is then written
// back to the bones. Works on a model whose drag was prepared.
class MovanaDragLoop {
public:
    // Which point of the dragged bone is pulled.
    enum DragPosition { DragBoxCenter = 0, DragOrigin = 1, DragEndPoint = 2 };
    // How the world is stepped; other values do not step.
    enum Solver { QuickSolver = 0, AccurateSolver = 1, AccurateSolver2 = 2 };
    // A drag point this far from its target or more is still being pulled.
    static constexpr float FarDistance = 2.0f;
    static constexpr float MaximumForce = 75.0f;

    explicit MovanaDragLoop(MovanaModel& model) : m_model(model) {}

    // The drag point from the dragged bone's pose as last written back.
    OxVec3 bonePoint() const;
    // The drag point of any bone's pose.
    OxVec3 pointOf(const OxNode* bone) const;
    // The drag point of the dragged body as simulated.
    OxVec3 bodyPoint() const;

    // One step toward `target`, from a mouse move or (`fromMouse` false)
    // repeated by the timer. True when the drag point stays far from the
    // target (always without world steps), so the move should be repeated.
    bool step(const OxVec3& target, bool fromMouse);
    // Writes the active bodies' rotations to their bones of `figure` (the
    // first record also its position, as the rule for it says); bones that
    // follow another figure's bones keep theirs.
    void writeBackPose(const OxSkeleton* figure, const OxNode* manipulated) const;

    int dragPosition() const { return m_dragPosition; }
    void setDragPosition(int position) { m_dragPosition = position; }
    int solver() const { return m_solver; }
    void setSolver(int solver) { m_solver = solver; }
    int numberOfSteps() const { return m_numberOfSteps; }
    void setNumberOfSteps(int steps) { m_numberOfSteps = steps; }
    float stepSize() const { return m_stepSize; }
    void setStepSize(float size) { m_stepSize = size; }

private:
    void keepVelocityTowardTarget(const OxVec3& direction, bool closingIn) const;
    void stepWorld() const;

    MovanaModel& m_model;
    int m_dragPosition = DragBoxCenter;
    int m_solver = AccurateSolver;
    int m_numberOfSteps = 5;
    float m_stepSize = 0.15f;
    // The nearest the drag point came to the target since the mouse set it.
    float m_bestDistance = 0.0f;
};
