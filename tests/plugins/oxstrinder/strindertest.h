#pragma once

#include "oxstrinderpanelink.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class OxBone;
class OxFloatProperty;
class OxPlugin;
class OxSkeleton;
class OxStrinderElementData;
class OxStrinderLayer;

extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

// A generated figure for the Strinder tests: a skeleton with three bones
// (one follows a bone of another figure), a morph on the figure and one on a
// bone, an animatable property of the figure, a hidden one and one labelled
// with "scale".
struct StrinderFigure {
    OxSkeleton* figure = nullptr;
    OxBone* hip = nullptr;
    OxBone* chest = nullptr;
    OxBone* follower = nullptr;
    OxFloatProperty* smile = nullptr;
    OxFloatProperty* bulge = nullptr;
    OxFloatProperty* noseScale = nullptr;
    OxFloatProperty* hidden = nullptr;
    OxFloatProperty* chestMorph = nullptr;
};

// Adds the figure to the application's scene.
StrinderFigure addStrinderFigure(const QString& name);
// Deletes a figure removed from the scene: its bones, removed with it, are
// the caller's too.
void deleteRemovedFigure(OxSkeleton* figure);

// A layer group that owns the layers it adopts.
class FakeStrinderGroup : public OxStrinderGroupLink {
public:
    QList<OxStrinderLayer*> getLayers() const override;
    void deleteAllLayers() override;
    void adoptLayer(OxStrinderLayer* layer) override;

    QObject owner;
    QList<QPointer<OxStrinderLayer>> layers;
};

// A pane with a group per node it took up.
class FakeStrinderPane : public OxStrinderPaneLink {
public:
    ~FakeStrinderPane() override;
    StrinderMode mode() const override { return currentMode; }
    bool playAudio() const override { return playAudioOn; }
    bool fillFrames() const override { return fillFramesOn; }
    bool extendFrames() const override { return extendFramesOn; }
    OxStrinderGroupLink* getLayerGroupByNode(OxNode* node) const override { return groups.value(node); }
    void nodeAdded(OxNode* node) override;

    StrinderMode currentMode = EditMode;
    bool playAudioOn = true;
    bool fillFramesOn = true;
    bool extendFramesOn = true;
    QHash<OxNode*, FakeStrinderGroup*> groups;
};

// Registers the plug-in's classes once and empties the scene around each test.
class StrinderTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The figure's Strinder data, made and added when missing.
    static OxStrinderElementData* strinderData(OxNode* node);

    QTemporaryDir folder;
};

} // namespace oxtest
