/*
 * Passes the name and persistence to OxElementData, adding no state.
 */
#include "oxsimplescenedata.h"

OxSimpleSceneData::OxSimpleSceneData(const QString& name, bool persistent) : OxElementData(name, persistent) {}
