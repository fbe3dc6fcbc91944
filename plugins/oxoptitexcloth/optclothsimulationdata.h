#pragma once

#include "csimparams.h"
#include "oxelementdata.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class CClothModel;
class OPanel;
class OStitch;
class OxMap;
class OxNode;
class OxPolyMesh;
class CShape;
class OxShape;

// The cloth simulation data of a garment's shape: the engine model the shape
// is bound to (the engine scene owns it) and what is stored for binding it:
// the garment's parameter set, one byte per vertex, the stitches (owned), the
// panels (their materials own them) and the cloth map (owned).
class OptClothSimulationData : public OxElementData {
    Q_OBJECT
public:
    OptClothSimulationData();
    // Bound or released: the model leaves the engine scene, the stitches go
    // and each panel is taken off its material and deleted.
    ~OptClothSimulationData() override;

    // The shape's data item "OptClothSimulationData", or null.
    static OptClothSimulationData* find(const OxShape* shape);

    // The simulation data of the current shape of the node's object, or null.
    static OptClothSimulationData* getCurrentSimulationData(const OxNode* node);
    // The node whose object holds the owning shape, or null.
    OxNode* getOwningNode() const;

    CClothModel* getModel() const { return m_model; }
    void setModel(CClothModel* model) { m_model = model; }

    const CSimParams& getStoredParameters() const { return m_storedParameters; }
    void setStoredParameters(const CSimParams& params) { m_storedParameters = params; }
    const QByteArray& getVertexBytes() const { return m_vertexBytes; }
    // A bound model takes the bytes too: as many as it has vertices, the rest
    // of its vertices zero.
    void setVertexBytes(const QByteArray& bytes);
    const QList<OStitch*>& getStitches() const { return m_stitches; }
    // Takes ownership.
    void appendStitch(OStitch* stitch);
    QList<OPanel*> getPanels() const;
    void appendPanel(OPanel* panel);
    OxMap* getClothMap() const { return m_clothMap; }
    // Takes ownership (null removes the map).
    void setClothMap(OxMap* map);

    // Builds the engine model of `shape` (this data's owner) with a panel per
    // material that names a face group and the stitches that have engine
    // objects; a shape whose name the engine scene knows only has its
    // vertices copied there.
    void bindToEngine(OxShape* shape);
    // Keeps the engine's values in the panels, stitches and stored values
    // and removes the model from the engine scene.
    void releaseEngine();
    void rebuildStitchEngineObjects();
    void refreshPanelsFromEngine();
    // Wires each panel to the cloth pane's panel tab, when there is one.
    void connectPanelsToPane();
    void disconnectPanelsFromPane();

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum SimulationDataSection : short {
        SectionStitches = 15811,
        SectionParameters = 15813,
        SectionPanels = 15814,
        SectionVertexBytes = 15815,
        SectionClothMap = 15817
    };
    // Whether `id` is one of the data's sections.
    static bool isDataSection(short id);

public Q_SLOTS:
    // Called when the shape's material list changed: binding puts the panels
    // back on their groups' materials; unbound there is nothing to repair.
    void fixPanelOwners();

private:
    void bindPanels(const OxShape& shape, const OxPolyMesh& mesh);
    int bindStitches();
    void wirePanels(bool connecting);
    void removeModelFromGraph();

    CClothModel* m_model = nullptr;
    // The engine shapes the model took from the stitches while bound.
    QList<QPair<QPointer<OStitch>, CShape*>> m_boundStitches;
    CSimParams m_storedParameters;
    QByteArray m_vertexBytes;
    QList<OStitch*> m_stitches;
    QList<QPointer<OPanel>> m_panels;
    OxMap* m_clothMap = nullptr;
};
