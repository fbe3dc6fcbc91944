#pragma once

#include "oxelement.h"
#include "oxtime.h"

#include <QList>
#include <QListIterator>
#include <QPair>
#include <QPointer>
#include <QVector>
#include <memory>

class OxBackdrop;
class OxCamera;
class OxInFile;
class OxLight;
class OxNode;
class OxSceneSound;
class OxSkeleton;

// How loadScene treats the scene that is open.
enum OxOpenMethod { OxMergeScene = 0, OxReplaceScene = 1 };

// The scene: every node (in the order they were added), the selection, the
// time and its ranges, and scene-wide data items. The application's scene is
// `oxScene`; detached scenes serve as the target of a load until it succeeds.
class OXCORE_EXPORT OxScene : public OxElement {
    Q_OBJECT
public:
    // Result codes of loadScene and saveScene.
    enum Result { Ok = 0, Failed = 1 };
    Q_ENUM(Result)

    explicit OxScene(QObject* parent = nullptr);
    ~OxScene() override;

    // Adds the node and every node below it that is not yet in the scene;
    // adding a node twice changes nothing. The scene owns its nodes.
    Q_INVOKABLE bool addNode(OxNode* node);
    // Removes the node and its descendants and detaches it from its parent;
    // the caller owns the removed nodes (an undo record holds them when one
    // is being recorded, and deletes them with itself).
    Q_INVOKABLE bool removeNode(OxNode* node);
    // Removes and deletes the node and its descendants, undoably.
    Q_INVOKABLE bool deleteNode(OxNode* node);
    Q_INVOKABLE OxNode* findNode(const QString& name) const;
    Q_INVOKABLE OxNode* findNodeByLabel(const QString& label) const;
    Q_INVOKABLE int getNumNodes() const { return m_nodes.size(); }
    Q_INVOKABLE OxNode* getNode(int index) const { return m_nodes.value(index); }
    Q_INVOKABLE int getNodeIndex(const OxNode* node) const;
    const QList<OxNode*>& getNodeList() const { return m_nodes; }
    QListIterator<OxNode*> nodeListIterator() const { return QListIterator<OxNode*>(m_nodes); }

    Q_INVOKABLE int getNumSkeletons() const;
    Q_INVOKABLE OxSkeleton* getSkeleton(int index) const;
    Q_INVOKABLE OxSkeleton* findSkeletonByLabel(const QString& label) const;
    QList<OxSkeleton*> getSkeletonList() const;
    QListIterator<OxSkeleton*> skeletonListIterator() const;
    Q_INVOKABLE int getNumLights() const;
    Q_INVOKABLE OxLight* getLight(int index) const;
    QList<OxLight*> getLightList() const;
    Q_INVOKABLE int getNumCameras() const;
    Q_INVOKABLE OxCamera* getCamera(int index) const;
    Q_INVOKABLE OxCamera* findCamera(const QString& name) const;
    QList<OxCamera*> getCameraList() const;
    // The picture behind the scene in renders; owned by the scene, never null.
    Q_INVOKABLE OxBackdrop* getBackdrop() const { return m_backdrop.get(); }
    Q_INVOKABLE void removeAllLights();
    Q_INVOKABLE void removeAllCameras();

    // Selection. It is no scene data: its changes make no undo steps.
    Q_INVOKABLE void selectNode(OxNode* node, bool select = true);
    Q_INVOKABLE void selectAllNodes(bool select);
    Q_INVOKABLE int getNumSelectedNodes() const { return m_selection.size(); }
    Q_INVOKABLE OxNode* getSelectedNode(int index) const { return m_selection.value(index); }
    // The selected skeletons, lights and cameras, in selection order.
    Q_INVOKABLE int getNumSelectedSkeletons() const;
    Q_INVOKABLE OxSkeleton* getSelectedSkeleton(int index) const;
    Q_INVOKABLE int getNumSelectedLights() const;
    Q_INVOKABLE OxLight* getSelectedLight(int index) const;
    QList<OxLight*> getSelectedLightList() const;
    Q_INVOKABLE int getNumSelectedCameras() const;
    Q_INVOKABLE OxCamera* getSelectedCamera(int index) const;
    QList<OxCamera*> getSelectedCameraList() const;
    QListIterator<OxNode*> selectedNodeListIterator() const { return QListIterator<OxNode*>(m_selection); }
    bool isNodeSelected(const OxNode* node) const;
    Q_INVOKABLE OxNode* getPrimarySelection() const { return m_primary; }
    // Makes the node the primary selection and selects it (null clears it).
    Q_INVOKABLE void setPrimarySelection(OxNode* node);
    // Makes the node the only selected one; null clears the selection.
    Q_INVOKABLE void selectOnly(OxNode* node);
    // Adds the node to the selection, or takes it out when it is selected.
    Q_INVOKABLE void toggleNodeSelection(OxNode* node);
    Q_INVOKABLE OxNode* getHighlightNode() const { return m_highlight; }
    Q_INVOKABLE void setHighlightNode(OxNode* node) { m_highlight = node; }

    // Time, in ticks (OX_TICKS_PER_SECOND per second); the step is one frame.
    Q_INVOKABLE int getTime() const { return m_time; }
    Q_INVOKABLE void setTime(int time);
    Q_INVOKABLE int getTimeStep() const { return m_timeStep; }
    Q_INVOKABLE void setTimeStep(int step);
    Q_INVOKABLE int getFrame() const { return m_timeStep > 0 ? m_time / m_timeStep : 0; }
    Q_INVOKABLE void stepTime(int frames, bool wrap = false);
    OxTimeRange getPlayRange() const { return m_playRange; }
    void setPlayRange(const OxTimeRange& range);
    OxTimeRange getAnimRange() const { return m_animRange; }
    void setAnimRange(const OxTimeRange& range);
    // Playback is driven by whoever plays the animation (the time controls);
    // the scene records it and announces starts and ends.
    Q_INVOKABLE bool isPlaying() const { return m_playing; }
    Q_INVOKABLE void setPlaying(bool playing);
    // The sound played with the animation from `startFrame` on; the scene
    // does not own the clip. Stored in scene files when it is storable.
    Q_INVOKABLE QObject* getAudio() const { return m_audio; }
    Q_INVOKABLE int getAudioStartFrame() const { return m_audioStartFrame; }
    // The scene camera the main view looks through (null: a view of its
    // own), kept with the scene so that it reopens looking through it.
    void setViewCamera(OxCamera* camera);
    OxCamera* getViewCamera() const;
    Q_INVOKABLE void setAudio(QObject* clip, int startFrame);
    Q_INVOKABLE bool isLoading() const { return m_loading; }

    // Announces that nodes changed and views should redraw.
    Q_INVOKABLE void update();
    // Deletes every node and scene data item and resets the time.
    Q_INVOKABLE void clear();

    // Writes the scene file; false with getLastError() on failure.
    Q_INVOKABLE bool saveScene(const QString& path);
    // Reads a scene file into a detached scene and, only when that succeeds,
    // replaces (or merges into) this scene. On failure this scene is left
    // exactly as it was, the error is logged and Failed returned.
    Q_INVOKABLE int loadScene(const QString& path, int method = OxReplaceScene);
    Q_INVOKABLE QString getLastError() const { return m_lastError; }

    OX_SAVES_SECTIONS_AND_POINTERS

    enum SceneSection : short {
        SectionTime = 200,
        SectionNodes = 201,
        SectionSelection = 202,
        SectionAudio = 203,
        SectionViewCamera = 204
    };

Q_SIGNALS:
    void sceneClearStarting();
    void sceneCleared();
    void sceneLoadStarting();
    void sceneLoaded();
    void nodeAdded(OxNode* node);
    void nodeRemoved(OxNode* node);
    void nodeListChanged();
    void skeletonAdded(OxSkeleton* skeleton);
    void skeletonRemoved(OxSkeleton* skeleton);
    void primarySelectionChanged(OxNode* node);
    void nodeSelectionListChanged();
    void materialSelectionChanged();
    void timeChanged(int time);
    void timeStepChanged(int step);
    void playRangeChanged(const OxTimeRange& range);
    void animRangeChanged(const OxTimeRange& range);
    void playbackStarted();
    void playbackFinished();
    void sceneUpdated();
    void audioChanged();

private:
    friend class OxNode;
    friend class OxNodeUndoItem;
    void forgetNode(OxNode* node);
    bool reportLoadProgress(OxInFile& file);
    // Where the node and its descendants stand in the node list, ascending.
    QVector<QPair<int, QPointer<OxNode>>> subtreePositions(OxNode* node) const;
    // Puts removed nodes back at their former places.
    void reinsertNodes(const QVector<QPair<int, QPointer<OxNode>>>& positions);
    void applySelection(const QList<OxNode*>& selection, OxNode* primary);
    // Records, inside the removal of `removed`, that undoing it selects again
    // those of them that are selected now.
    void recordReselection(const QList<OxNode*>& removed);
    void takeContentsFrom(OxScene& other);
    void deleteAllNodes();
    template <class T> QList<T*> nodesOfClass() const;
    template <class T> QList<T*> selectedNodesOfClass() const;

    QList<OxNode*> m_nodes;
    QList<OxNode*> m_selection;
    OxNode* m_primary = nullptr;
    OxNode* m_highlight = nullptr;
    int m_time = 0;
    int m_timeStep = OX_TICKS_PER_SECOND / 30;
    OxTimeRange m_playRange;
    OxTimeRange m_animRange;
    bool m_loading = false;
    bool m_playing = false;
    QPointer<QObject> m_audio;
    int m_audioStartFrame = 0;
    QPointer<QObject> m_viewCamera;
    QString m_lastError;
    std::unique_ptr<OxBackdrop> m_backdrop;
    std::unique_ptr<OxSceneSound> m_sound;
};

extern OXCORE_EXPORT OxScene* oxScene;
