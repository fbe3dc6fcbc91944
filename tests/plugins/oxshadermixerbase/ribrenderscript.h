#pragma once

#include <QString>

namespace oxtest {

// Script lines that render the scene through the renderer plug-in's options
// to the RIB file `ribPath` instead of an image (`imagePath` names the image
// the render would make), failing the script when RIB export cannot be chosen.
QString ribRenderScript(const QString& ribPath, const QString& imagePath);

} // namespace oxtest
