/*
 * Gives the tab plug-in's virtual destructor its one out-of-line definition.
 */
#include "oxmaterialtabplugin.h"

OxMaterialTabPlugin::~OxMaterialTabPlugin() = default;
