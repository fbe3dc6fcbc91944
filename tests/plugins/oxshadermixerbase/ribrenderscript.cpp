/*
 * Builds script text that selects RIB export, stops with an error if the choice did not hold, and
 * only then starts a small render.
 */
#include "ribrenderscript.h"

namespace oxtest {

QString ribRenderScript(const QString& ribPath, const QString& imagePath)
{
    return QStringLiteral("DelightOptions.setRIBFilename('%1');\n"
                          "DelightOptions.setRenderToRIB(true);\n"
                          "if (!DelightOptions.getRenderToRIB()) throw new Error('no RIB export');\n"
                          "oxApp.getRenderMgr().renderToFile('%2', 64, 48);\n")
        .arg(ribPath, imagePath);
}

} // namespace oxtest
