#pragma once

#include "oxnode.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>

class OptClothMesh;
class OptClothNodeData;
class OptStyleCategory;
class OxBoolProperty;
class OxShape;

// A garment in the scene: a node whose object carries the garment modifier
// (OCOModifier) and whose cloth state is its node data. Keeps the garment's
// style categories and the shapes its styles name, and holds the auto-rig
// binding still while a cached drape plays.
class OCO : public OxNode {
    Q_OBJECT
public:
    OCO();

    OptClothNodeData* getNodeData() const;
    // The node data: the one attached to the node, else a new one attached.
    OptClothNodeData* ensureNodeData();

    // Shows or hides the drape geometry of the node's cloth mesh.
    void setDrapeGeometry(bool show);
    bool isDrapeGeometryShown() const;

    // Remembers the auto-rig binding's enable property and value.
    void captureAutoRigState();
    // Gives the captured property its value back and forgets it.
    void restoreAutoRigState();
    // During playback: the binding off on frames with a cached drape, its own
    // value on the others.
    void updateAutoRigForFrame(int frame);

    const QList<QPointer<OptStyleCategory>>& getStyleCategories() const { return m_styleCategories; }
    const QHash<QString, OxShape*>& getStyleShapes() const { return m_styleShapes; }
    int getNumStyleCategories() const { return m_styleCategories.size(); }
    // The category at `index`, or null.
    OptStyleCategory* getStyleCategory(int index) const;
    // Takes `category` (first when `index` is negative, last when past the
    // end); its style switches then switch the node's shape.
    void insertStyleCategory(int index, OptStyleCategory* category);
    // Files `shape` under the style combination `descriptor`.
    void setStyleShape(const QString& descriptor, OxShape* shape);
    // "::A::B": the current style of every category that has styles, in order.
    QString currentStyleDescriptor() const;

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum OCOSection : short {
        SectionNodeData = 512,
        SectionStyleCategories = 15824,
        SectionStyleShapes = 15825,
        SectionNodeDataState = 15818,
        SectionNodeDataCollisions = 15821,
        SectionNodeDataObjects = 15828
    };
    Q_ENUM(OCOSection)

    // Drapes this garment alone for the current frame with the drape's
    // defaults (no pane needed): the entry of scripts. False when no drape ran
    // or the solver failed (after the box that says why).
    Q_INVOKABLE bool drape(int iterations);

public Q_SLOTS:
    // Shows the shape filed under the current styles, when there is one.
    void changeToCurrentStyle();
    // Makes the current styles those of the shape shown (silently) and
    // updates the garment tab's combo boxes.
    void refreshCurrentStyle();

private:
    // The cloth mesh of the current shape, or null.
    OptClothMesh* clothMesh() const;
    static bool isNodeDataSection(short id);
    OptClothNodeData* loadingNodeData();
    void watchGeometryControl(OxNode* node, OxObject* oldObject, OxObject* newObject);
    void takeStyleCategory(int index, OptStyleCategory* category);
    // The descriptor the shape shown is filed under (the last entry found), or empty.
    QString shownStyleDescriptor() const;

    QPointer<OptClothNodeData> m_nodeData;
    bool m_savedAutoRigEnabled = true;
    QPointer<OxBoolProperty> m_autoRigEnabled;
    QList<QPointer<OptStyleCategory>> m_styleCategories;
    QHash<QString, OxShape*> m_styleShapes;
    QMap<short, QString> m_loadingDescriptors;
    bool m_nodeDataLoaded = false;
};
