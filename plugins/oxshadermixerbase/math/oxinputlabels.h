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

} // namespace OxInputLabels
