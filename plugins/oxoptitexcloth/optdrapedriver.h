#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class CSimulationManager;
class OptClothNodeData;
class OptDrapeSettings;
class OxMainWindow;
class OxNode;
class OxViewportMgr;

// Runs the cloth engine over garments: one frame (a number of iterations) or
// frame by frame to the end of the play range (sub-frames each), all garments
// together or one after another in drape order. Keeps the window alive
// between steps, reports progress, honours cancel and reports solver failures.
// One run at a time: a drape asked for while one runs is refused, and a
// node that leaves the scene during a run leaves the run's lists.
class OptDrapeDriver : public QObject {
    Q_OBJECT
public:
    // `settings` (the pane, not owned) may be null: the defaults apply.
    explicit OptDrapeDriver(OptDrapeSettings* settings = nullptr);
    ~OptDrapeDriver() override;

    enum DrapeMode { SingleFrame = 0, Animated = 1 };

    // False for an empty garment list, a non-positive time step in an
    // animated drape, or while a run is under way; true otherwise (also after
    // a cancel or a solver failure, which the user is shown). A cancelled run
    // gives every garment back its positions and cached frames as they were.
    bool drape(int iterations, const QList<OxNode*>& garments, int drapeMode, bool sequential);
    bool isRunning() const { return m_running; }
    // Whether the last run ended on a solver failure (the box the user saw).
    bool hasFailed() const { return m_failed; }
    bool isAnimating() const { return m_animating; }
    unsigned int getSubFrames() const { return m_subFrames; }

    bool collectCollisionNodes(const QList<OxNode*>& garments, QList<OxNode*>& out) const;
    void resolveDrapeOrder(const QList<OxNode*>& garments, QList<OxNode*>& out) const;
    void setTimeAndUpdate(int time, const QList<OxNode*>& nodes);
    void setClothCollision(bool on);

    // The text of the single-frame solver failure box.
    static QString simulationErrorText();

private:
    // The message for a garment the engine could not move out of a body.
    QString insideBodyText() const;
    bool drapeFrame(int iterations);
    bool drapeFrameSequential(int iterations);
    bool drapeAnimation();
    bool drapeAnimationSequential();
    void prepareGraph(int drapeMode);
    // Steps the manager `iterations` times, re-applying `shown`'s modifiers
    // after each; false when the user cancelled.
    bool iterate(CSimulationManager& manager, int iterations, const QList<OxNode*>& shown);
    // From the current time to the play range's end, a scene time step apart.
    struct AnimationSpan {
        int start = 0, end = 0, step = 0;
    };
    // Starts an animated run over the span; false for a step that is not positive.
    bool startAnimation(AnimationSpan& span);
    void startAnimatedGarment(OptClothNodeData& data, int frame, float dt);
    // Every garment re-applies its modifier and keeps its positions as
    // `frame`; in a window the views are asked to draw the frame.
    void storeAnimatedFrame(int frame);
    // The end of an animated run; a cancelled one puts the scene back at `start`.
    bool finishAnimation(int start);
    void pumpEvents();
    void lockRedraws();
    void unlockRedraws();
    // The run's node lists, without the nodes that left the scene.
    QList<OxNode*> garments() const;
    void forgetNode(OxNode* node);

    OptDrapeSettings* m_settings;
    QPointer<OxViewportMgr> m_viewports;
    OxMainWindow* m_mainWindow;
    bool m_animating = false;
    unsigned int m_subFrames = 3;
    bool m_running = false;
    bool m_failed = false;
    bool m_cancelled = false;
    QList<OxNode*> m_garments;
    QList<OxNode*> m_collision;
    QList<OxNode*> m_order;
    int m_locks = 0;
};
