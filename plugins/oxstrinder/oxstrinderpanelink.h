#pragma once

#include <QList>

class OxNode;
class OxStrinderLayer;

// What the Strinder data needs of one node's layer group in the pane.
class OxStrinderGroupLink {
public:
    virtual ~OxStrinderGroupLink() = default;
    // The group's layers in the order they were added.
    virtual QList<OxStrinderLayer*> getLayers() const = 0;
    // Removes and deletes every layer of the group.
    virtual void deleteAllLayers() = 0;
    // Takes `layer` over as a new current tab; the group owns it from then on.
    virtual void adoptLayer(OxStrinderLayer* layer) = 0;
};

// What the Strinder data needs of the Strinder pane: its mode, its switches
// and the layer groups it keeps per node. The pane registers itself on
// construction; without one the data works on its own.
class OxStrinderPaneLink {
public:
    enum StrinderMode { EditMode = 0, PreviewMode = 1, RecordMode = 2 };

    // The pane that exists now and is in use, or null.
    static OxStrinderPaneLink* find();
    // Whether layers get views: with a main window, and in a headless run,
    // whose scripts keep layers through the pane.
    static bool panesInUse();
    // False for a pane made without a main window: Strinder data then works
    // on its own.
    virtual bool isInUse() const { return true; }

    virtual StrinderMode mode() const = 0;
    virtual bool playAudio() const = 0;
    virtual bool fillFrames() const = 0;
    virtual bool extendFrames() const = 0;
    // The group of `node`, or null.
    virtual OxStrinderGroupLink* getLayerGroupByNode(OxNode* node) const = 0;
    // Takes `node` up: makes its group.
    virtual void nodeAdded(OxNode* node) = 0;

protected:
    OxStrinderPaneLink();
    virtual ~OxStrinderPaneLink();
    OxStrinderPaneLink(const OxStrinderPaneLink&) = delete;
    OxStrinderPaneLink& operator=(const OxStrinderPaneLink&) = delete;
};
