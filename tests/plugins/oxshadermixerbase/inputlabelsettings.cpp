/*
 * Builds the nested settings in the constructor, filling `labels` completely before `tree` takes
 * it; a firstIndex of 4 gives param_4, param_5 and param_6.
 */
#include "inputlabelsettings.h"

namespace oxtest {

InputLabelSettings::InputLabelSettings(const char* group, const char* first, const char* last, int firstIndex)
{
    const QString key = QStringLiteral("param_%1");
    labels.setStringValue(key.arg(firstIndex), QLatin1String(first));
    labels.setStringValue(key.arg(firstIndex + 1), QString());
    labels.setStringValue(key.arg(firstIndex + 2), QLatin1String(last));
    tree.setSettingsValue(QLatin1String(group), labels);
}

} // namespace oxtest
