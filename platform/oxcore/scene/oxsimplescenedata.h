#pragma once

#include "oxelementdata.h"

// A data item a plug-in keeps on the scene itself rather than on a node; it
// is found through the scene's data items by name and saved with the scene
// when persistent.
class OXCORE_EXPORT OxSimpleSceneData : public OxElementData {
    Q_OBJECT
public:
    explicit OxSimpleSceneData(const QString& name = QString(), bool persistent = true);
};
