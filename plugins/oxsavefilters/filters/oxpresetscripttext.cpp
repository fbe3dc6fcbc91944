/*
 * Finds a preset script library by name in a fixed table and returns its text, built on request by
 * the function stored beside the name.
 */
#include "oxpresetscripttext.h"

#include "oxcharacterfilterfunctions.h"
#include "oxmaterialpresetlibraries.h"
#include "oxnodepresetlibraries.h"
#include "oxposefilterfunctions.h"
#include "oxuvsetfilterfunctions.h"

namespace {

struct OxPresetScriptLibrary {
    const char* name;
    QString (*text)();
};

// Wraps a constant text in a function of the table's signature, so fixed and assembled libraries
// share one column. `Text` is a template argument, so it must name an array with static storage,
// not a string literal.
template <const char* Text> QString presetFixedText()
{
    return QString::fromLatin1(Text);
}

// Each preset filter fills in the libraries its presets call.
const OxPresetScriptLibrary kPresetScriptLibraries[] = {
    {"camerafilterfunctions", cameraFilterFunctions},
    {"camerafilterfunctions2", cameraFilterFunctions2},
    {"characterfilterfunctions_1", characterFilterFunctions1},
    {"characterfilterfunctions_2", characterFilterFunctions2},
    {"lightfilterfunctions", lightFilterFunctions},
    {"lightfilterfunctions2", lightFilterFunctions2},
    {"materialfilterfunctions", materialFilterFunctions},
    {"materialfilterfunctions2", presetFixedText<kMaterialFilterFunctions2>},
    {"posefilterfunctions", poseFilterFunctions},
    {"uvsetfilterfunctions", uvSetFilterFunctions},
    {"uvsetfilterfunctions2", presetFixedText<kUVSetFilterFunctions2>},
};

} // namespace

QString presetScriptText(const QString& name)
{
    const QByteArray key = name.toUtf8();
    for (const OxPresetScriptLibrary& library : kPresetScriptLibraries) {
        // An entry without a function gives the same empty result as an unknown name.
        if (key == library.name)
            return library.text ? library.text() : QString();
    }
    return QString();
}
