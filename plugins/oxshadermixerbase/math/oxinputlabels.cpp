/*
 * Stores input labels as a nested settings group and reads them back by position, and extends a
 * brick's action list.
 */
#include "oxinputlabels.h"

#include "oxsettings.h"

namespace OxInputLabels {

void write(OxSettings* settings, const QString& group, const QStringList& labels, int firstKey)
{
    OxSettings inputs;
    // With firstKey 1, two labels get the keys "param_1" and "param_2"; read ignores the keys, so
    // any start value works.
    for (int i = 0; i < labels.size(); ++i)
        inputs.setStringValue(QStringLiteral("param_%1").arg(firstKey + i), labels.at(i));
    settings->setSettingsValue(group, inputs);
}

bool read(const OxSettings* settings, const QString& group, QStringList& labels)
{
    // Without a group, `labels` keeps its old content.
    const OxSettings* inputs = settings ? settings->getSettingsValue(group) : nullptr;
    if (!inputs)
        return false;
    labels.clear();
    for (int i = 0; i < inputs->getNumValues(); ++i) {
        const QString label = inputs->getValue(i).toString();
        if (!label.isEmpty())
            labels.append(label);
    }
    return true;
}

QStringList withInputActions(QStringList actions, const QString& addAction, const QString& removeAction)
{
    // Prepending reverses the order: the result starts with the empty entry, then remove, then
    // add.
    actions.prepend(addAction);
    actions.prepend(removeAction);
    actions.prepend(QString());
    return actions;
}

} // namespace OxInputLabels
