#pragma once

#include "oxtarray.h"
#include "oxtsharedpointer.h"

#include <QString>
#include <QStringList>
#include <functional>

class OxMaterial;
class OxTexture;
class QImage;
class QIODevice;
class QTextStream;

// The materials of one OBJ export run: a unique name for every material of
// the scene, the MTL file with one block per material, and the maps the run
// collects into "Maps" or converts into "ConvertedMaps" beside it.
class OxObjMaterialLibrary {
public:
    // Gathers every material of the scene's nodes and names it.
    OxObjMaterialLibrary();
    ~OxObjMaterialLibrary();

    // Empty for a material the library does not hold.
    QString getName(const OxMaterial* material) const;
    // Writes the MTL text to `device` and lists the maps to copy (with
    // `collectMaps`) and to convert (with `convertMaps`) into `folder`, the
    // library's; false when the device took less than was written.
    bool writeLibrary(QIODevice& device, const QString& folder, bool collectMaps, bool convertMaps);
    int getNumMapsToCopy() const { return m_copyNames.size(); }
    int getNumMapsToConvert() const { return m_convertNames.size(); }
    // Each steps the application's progress by one per map written; a map
    // that does not load is left out.
    void copyMaps();
    void convertMaps();

private:
    void writeBlock(QTextStream& out, const QString& name, const OxMaterial* material);
    QString mapPath(OxTexture* texture);
    QString convertedMapPath(OxTexture* texture);
    // Loads each map and has `save` write it under the MTL file's `subfolder`.
    void writeMaps(const QList<OxTSharedPointer<OxTexture>>& maps, const QStringList& names, const QString& subfolder,
                   const std::function<void(const QImage&, const QString&)>& save);

    QStringList m_names;
    OxTArray<const OxMaterial*> m_materials{16};
    bool m_collectMaps = false;
    bool m_convertMaps = false;
    QStringList m_copyNames;
    QStringList m_convertNames;
    QList<OxTSharedPointer<OxTexture>> m_mapsToCopy;
    QList<OxTSharedPointer<OxTexture>> m_mapsToConvert;
    QString m_folder;
    int m_tiffExporter = -1;
};
