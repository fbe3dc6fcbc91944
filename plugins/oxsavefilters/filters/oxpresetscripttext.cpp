#include "oxpresetscripttext.h"

#include "oxmaterialpresetlibraries.h"
#include "oxnodepresetlibraries.h"
#include "oxposefilterfunctions.h"
#include "oxuvsetfilterfunctions.h"

namespace {

struct OxPresetScriptLibrary {
    const char* name;
    const char* text;
};

// Each preset filter fills in the libraries its presets call.
const OxPresetScriptLibrary kPresetScriptLibraries[] = {
    {"camerafilterfunctions", kCameraFilterFunctions},
    {"camerafilterfunctions2", kCameraFilterFunctions2},
    {"characterfilterfunctions_1", ""},
    {"characterfilterfunctions_2", ""},
    {"lightfilterfunctions", kLightFilterFunctions},
    {"lightfilterfunctions2", kLightFilterFunctions2},
    {"materialfilterfunctions", kMaterialFilterFunctions},
    {"materialfilterfunctions2", kMaterialFilterFunctions2},
    {"posefilterfunctions", kPoseFilterFunctions},
    {"uvsetfilterfunctions", kUVSetFilterFunctions},
    {"uvsetfilterfunctions2", kUVSetFilterFunctions2},
};

} // namespace

QString presetScriptText(const QString& name)
{
    const QByteArray key = name.toUtf8();
    for (const OxPresetScriptLibrary& library : kPresetScriptLibraries) {
        if (key == library.name)
            return QString::fromLatin1(library.text);
    }
    return QString();
}
