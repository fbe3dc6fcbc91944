#pragma once

#include "oxcore_export.h"
#include "oximagerenderhandler.h"

class Ox3DViewport;

// Renders into an image the size of a 3-D viewport, on its background,
// written to `fileName` when one is given.
class OXCORE_EXPORT Ox3DViewRenderHandler : public OxImageRenderHandler {
    Q_OBJECT
public:
    Ox3DViewRenderHandler(Ox3DViewport* viewport, int startTime, const QString& fileName = QString());
};
