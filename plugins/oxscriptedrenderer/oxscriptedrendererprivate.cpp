/*
 * Builds and destroys the renderer's record here, where the types its unique_ptr members own are
 * complete.
 */
#include "oxscriptedrendererprivate.h"

#include "oxelement.h"
#include "oxrendersettings.h"

OxScriptedRendererPrivate::OxScriptedRendererPrivate() : propertyHolder(new OxElement(QString())) {}

OxScriptedRendererPrivate::~OxScriptedRendererPrivate() = default;
