#include "oxposefilterfunctions.h"

#include "oxposelibrarypieces.h"

// The pose presets' option dialog and the start of KyActions.begin(); the
// pose filter writes the rest of begin() and setProperties after it.
QString poseFilterFunctions()
{
    static const QString text = QLatin1String("// Pose preset: the option dialog and the start of the actions; the preset's\r\n"
                                              "// own part below sets the channels and morphs of every target node.\r\n"
                                              "var g_sTOOL_NAME = 'Pose Preset';\r\n") +
                                QLatin1String(kPoseLibraryGlobals) + poseLibraryDialogStart() + QLatin1String("Options") +
                                QLatin1String(kPoseLibraryPoseTab) + poseLibraryDialogEnd() +
                                QLatin1String(kPoseLibraryActionsStart) + QLatin1String(kPoseLibraryActionFlags) +
                                QLatin1String("\tthis.m_bAskImage = true;\r\n"
                                              "\tthis.m_aImagePaths = [];\r\n") +
                                QLatin1String(kPoseLibraryActionsEnd) + QLatin1String(kPoseLibraryBegin) + QLatin1String("\r\n");
    return text;
}
