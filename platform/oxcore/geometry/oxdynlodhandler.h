#pragma once

#include "oxcore_export.h"
#include "oxelementdata.h"

#include <QMetaObject>

class OxEnumProperty;
class OxMRMShape;
class OxNode;
class OxSkeleton;

// The levels of detail of an item as one choice: a prop's multi-resolution
// shape offers its facet sets through its level control; a figure offers them
// through its enumeration "mrmlevel", which shows the facet set of the chosen
// name on every bone's multi-resolution shape. Kept with the scene on the
// skeleton or shape it serves.
class OXCORE_EXPORT OxDynLodHandler : public OxElementData {
    Q_OBJECT
public:
    static constexpr const char* kDataName = "OxDynLodHandler";
    static constexpr const char* kLevelProperty = "mrmlevel";

    Q_INVOKABLE OxDynLodHandler();

    // The handler of a node (a figure's skeleton), added when it has none.
    static OxDynLodHandler* addLodHandler(OxNode* node);
    // The handler of a node's multi-resolution shape, added when it has none.
    static OxDynLodHandler* addLodHandler(OxNode* node, OxMRMShape* shape);
    // A figure's level property, made with the one level "Base" when missing.
    static OxEnumProperty* addLodProperty(OxSkeleton* skeleton);
    // A prop's level control or a figure's "mrmlevel"; null when none.
    static OxEnumProperty* getLodProperty(OxNode* node);
    // Makes the property's items the node's level names, in order.
    static void rebuildPropertyMenu(OxNode* node, OxEnumProperty* property);

    void postLoadFile(OxInFile* file) override;

private:
    // Follows the level property of the skeleton that owns the handler.
    void followLevelProperty();
    void showChosenLevel();

    QMetaObject::Connection m_levelConnection;
};
