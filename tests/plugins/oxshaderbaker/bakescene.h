#pragma once

#include <QString>
#include <QStringList>

class OxMaterial;

namespace oxtest {

// Adds a 30 x 30 plane with UVs to the scene whose one material is
// `material`, or a plain material named `name` when that is null; returns it.
OxMaterial* addBakePlane(const QString& name, OxMaterial* material = nullptr);
// The baker's trace lines among `warnings`, without their "file(line): " lead.
QStringList bakerTraces(const QStringList& warnings);

} // namespace oxtest
