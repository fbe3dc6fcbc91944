#pragma once

#include "oxpane.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderpanelink.h"
#include "oxtime.h"

#include <QHash>

class OxActionMenu;
class OxNode;
class OxNodeMenu;
class OxScript;
class OxStrinderLayer;
class OxStrinderLayerView;
class QButtonGroup;
class QGroupBox;
class QStackedWidget;

// The Strinder pane: a node menu, the Edit/Preview/Record mode group and a
// stack of layer groups, one per node of the scene (the null node holds the
// group shown when no node is selected). It keeps the play audio, fill
// frames and extend frames switches in the main window's saved state.
class OxStrinderPane : public OxPane, public OxStrinderPaneLink {
    Q_OBJECT
public:
    OxStrinderPane();
    ~OxStrinderPane() override;

    bool isInUse() const override;
    StrinderMode mode() const override;
    bool playAudio() const override { return m_playAudio; }
    bool fillFrames() const override { return m_fillFrames; }
    bool extendFrames() const override { return m_extendFrames; }
    OxStrinderLayerGroup* getLayerGroupByNode(OxNode* node) const override { return m_groups.value(node); }
    OxNodeMenu* getNodeMenu() const { return m_nodeMenu; }
    OxNode* getSelectedNode() const { return m_selectedNode; }

public Q_SLOTS:
    void buildNodeList();
    void nodeAdded(OxNode* node) override;
    void nodeRemoved(OxNode* node);
    void primarySelectionChanged(OxNode* node);
    void timeChanged(OxTime time);
    OxStrinderLayerGroup* getActiveLayerGroup() const;
    OxStrinderLayer* getActiveLayer() const;
    OxStrinderLayerView* getActiveLayerView() const;
    // Null unless the node has a group and the title is not empty.
    OxStrinderLayer* addLayer(OxNode* node, QString title);
    // Asks for a title and adds a layer to the active group.
    void addLayer();
    // Asks for a new title of the active group's current layer.
    void renameLayer();
    void deleteLayer();
    void deleteAllLayers(OxNode* node);
    void deleteEmptyDefaultLayer(OxNode* node);
    void clearLayer();
    // Removes the active layer's keys within the scene's play range.
    void clearLayerAnimation();
    void setPlayAudio(bool onOff);
    void setFillFrames(bool onOff);
    void setExtendFrames(bool onOff);
    void setMode(int mode);
    void saveStateScript(OxScript& script);
    void sceneCleared();
    void hideLayer(QString& layerName, OxNode* node);
    void showLayer(QString& layerName, OxNode* node);
    void hideAllLayers(bool onoff, OxNode* node);
    // The same for the scene's primary selection.
    void hideLayer(QString& layerName);
    void showLayer(QString& layerName);
    void hideAllLayers(bool onoff);
    void hideMode(bool offon);
    bool modeHidden() const;

    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override { return 1; }

Q_SIGNALS:
    void playAudioChanged(bool onOff);
    void fillFramesChanged(bool onOff);
    void extendFramesChanged(bool onOff);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void selectNode(OxNode* node);

private:
    void buildModeGroup(QWidget* box);
    // A title asked for with `text` as the default; empty when cancelled.
    QString askLayerTitle(const QString& text) const;
    // The group of `node`; a headless run's pane makes it at the first call
    // of a script on a node of the scene.
    OxStrinderLayerGroup* groupForScript(OxNode* node);
    void registerHelp(QWidget* widget, const QString& title, const QString& text) const;

    QWidget* m_box;
    OxNodeMenu* m_nodeMenu;
    QGroupBox* m_modeBox = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QStackedWidget* m_stack = nullptr;
    bool m_playAudio = false;
    bool m_fillFrames = false;
    bool m_extendFrames = false;
    OxNode* m_selectedNode = nullptr;
    // Owns its groups.
    QHash<OxNode*, OxStrinderLayerGroup*> m_groups;
};
