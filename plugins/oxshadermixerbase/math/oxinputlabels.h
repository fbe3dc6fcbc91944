#pragma once

#include <QStringList>

class OxSettings;

// The labels of a brick's variable inputs in brick presets and copies: a
// nested group of string values under the keys "param_%1".
namespace OxInputLabels {

// Writes `labels` into the group `group` of `settings`, keyed from `firstKey` on.
void write(OxSettings* settings, const QString& group, const QStringList& labels, int firstKey);
// The non-empty values of the group by position; false when there is no group.
bool read(const OxSettings* settings, const QString& group, QStringList& labels);

// Gives `brick` inputs with the group's labels in place of those it has
// (getNumInputs of them); nothing when there is no group.
template <class Brick> void restore(const OxSettings* settings, const QString& group, Brick& brick)
{
    QStringList labels;
    if (!read(settings, group, labels))
        return;
    while (brick.getNumInputs() > 0)
        brick.removeLastInput();
    for (const QString& label : labels)
        brick.addInput(label);
}

// The brick's menu `actions` with a separator and the actions that remove
// and add an input in front.
QStringList withInputActions(QStringList actions, const QString& addAction, const QString& removeAction);

} // namespace OxInputLabels
