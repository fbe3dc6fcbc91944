#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class OxMaterial;

namespace oxtest {

// Adds a 30 x 30 plane with UVs to the scene whose one material is
// `material`, or a plain material named `name` when that is null; returns it.
OxMaterial* addBakePlane(const QString& name, OxMaterial* material = nullptr);
// The baker's trace lines written to the application log while it lives
// (it turns them on, as a developer does), without their "Debug: file(line): "
// lead.
class BakerTraces {
public:
    BakerTraces();
    ~BakerTraces();
    BakerTraces(const BakerTraces&) = delete;
    BakerTraces& operator=(const BakerTraces&) = delete;
    QStringList traces() const;

private:
    qint64 m_start;
};

} // namespace oxtest
