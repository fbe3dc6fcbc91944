/*
 * Gives each material of the scene a unique name, writes the MTL text and then produces the image
 * files it refers to. The constructor fills two parallel lists, names and materials, and both
 * getName() and writeLibrary() rely on their shared index. Writing a block also queues its
 * textures under the file names put into the text. So copyMaps() and convertMaps() have work only
 * after writeLibrary(), which also sets the folder they write under.
 */
#include "oxobjmateriallibrary.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtexture.h"

#include <QDir>
#include <QImage>
#include <QTextStream>

namespace {

// Spaces separate the words of an MTL or OBJ line, so names are written without them. The text is
// taken by value, which leaves the caller's string unchanged.
QString underscored(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Channels from 0 to 255 are scaled to the range 0 to 1, so 51 is written as 0.2.
void writeColor(QTextStream& out, const char* key, const QColor& color)
{
    out << key << " " << float(color.red() / 255.0) << " " << float(color.green() / 255.0) << " " << float(color.blue() / 255.0)
        << "\n";
}

} // namespace

OxObjMaterialLibrary::OxObjMaterialLibrary()
{
    // The first exporter for "tif" is kept. If there is none, the index stays -1 and converted
    // maps become PNG files.
    for (int i = 0; i < OxImageMgr::getNumExporters(); ++i) {
        QString extension, description;
        if (OxImageMgr::getExporterInfo(i, extension, description) && extension == QLatin1String("tif")) {
            m_tiffExporter = i;
            break;
        }
    }
    if (!oxScene)
        return;
    // The order of the scene's node list decides which of several materials with the same name
    // keeps it bare.
    for (OxNode* node : oxScene->getNodeList()) {
        OxObject* object = node->getObject();
        OxShape* shape = object ? object->getCurrentShape() : nullptr;
        for (int j = 0; shape && j < shape->getNumMaterials(); ++j) {
            const OxMaterial* material = shape->getMaterial(j);
            // A material shared by several nodes is entered once, under the name it got at the
            // first of them.
            if (!material || m_materials.find(material) >= 0)
                continue;
            QString name = underscored(material->objectName());
            // A second "Skin" on a node labelled "Left Arm" becomes "Skin_Left_Arm", and a third
            // one there "Skin_Left_Arm_1". For a bone the label of its skeleton is used, when it
            // has one.
            if (m_names.contains(name)) {
                const OxNode* owner = node->inherits("OxBone") && node->getSkeleton() ? node->getSkeleton() : node;
                name += QLatin1Char('_') + underscored(owner->getLabel());
            }
            if (m_names.contains(name)) {
                int number = 1;
                while (m_names.contains(name + QStringLiteral("_%1").arg(number)))
                    ++number;
                name += QStringLiteral("_%1").arg(number);
            }
            // Both lists grow together, which keeps a material and its name at the same index.
            m_names.append(name);
            m_materials.add(material);
        }
    }
}

OxObjMaterialLibrary::~OxObjMaterialLibrary() = default;

QString OxObjMaterialLibrary::getName(const OxMaterial* material) const
{
    // A failed find() gives a negative index, for which QStringList::value() returns an empty
    // string.
    return m_names.value(m_materials.find(material));
}

// The folder and the flags are stored first because mapPath(), convertedMapPath() and the later
// map functions read them. The map lists are not emptied here, so a second call adds to those of
// the first.
bool OxObjMaterialLibrary::writeLibrary(QIODevice& device, const QString& folder, bool collectMaps, bool convertMaps)
{
    m_folder = folder;
    m_collectMaps = collectMaps;
    m_convertMaps = convertMaps;
    QTextStream out(&device);
    for (int i = 0; i < m_names.size(); ++i)
        writeBlock(out, m_names.at(i), m_materials[i]);
    // The stream buffers its text, so its status tells whether the device took everything only
    // after the flush.
    out.flush();
    return out.status() == QTextStream::Ok;
}

// A material that is not an OxDefaultMaterial gets just its opacity, diffuse colour, colour map
// and opacity map.
void OxObjMaterialLibrary::writeBlock(QTextStream& out, const QString& name, const OxMaterial* material)
{
    const auto* standard = qobject_cast<const OxDefaultMaterial*>(material);
    out << "newmtl " << name << "\n";
    out << "d " << double(material->getBaseOpacity()) << "\n";
    if (standard) {
        out << "Ns " << double(standard->getGlossinessStrength()) << "\n";
        out << "Ni " << double(standard->getIndexOfRefraction()) << "\n";
        writeColor(out, "Ka", standard->getAmbientColor());
    }
    writeColor(out, "Kd", material->getDiffuseColor());
    if (standard) {
        writeColor(out, "Ks", standard->getSpecularColor());
        // The bump range times the strength: from -0.1 to 0.1 at strength 0.5 gives 0.1.
        out << "Km " << float((standard->getBumpMax() - standard->getBumpMin()) * standard->getBumpStrength()) << "\n";
        if (OxTexture* map = standard->getAmbientMap())
            out << "map_Ka " << mapPath(map) << "\n";
    }
    if (OxTexture* map = material->getColorMap())
        out << "map_Kd " << mapPath(map) << "\n";
    // With conversion on, the opacity and bump maps name converted files, while the other maps
    // still go through mapPath().
    if (OxTexture* map = material->getOpacityMap())
        out << "map_D " << (m_convertMaps ? convertedMapPath(map) : mapPath(map)) << "\n";
    if (standard) {
        if (OxTexture* map = standard->getSpecularMap())
            out << "map_Ks " << mapPath(map) << "\n";
        if (OxTexture* map = standard->getReflectionMap())
            out << "map_refl " << mapPath(map) << "\n";
        if (OxTexture* map = standard->getBumpMap())
            out << "map_Bump " << (m_convertMaps ? convertedMapPath(map) : mapPath(map)) << "\n";
    }
    out << "\n";
}

// Collected maps are JPEG copies under "Maps" beside the library, named
// relative to it; otherwise the line names the texture's own file, which
// exists whatever its format. Paths stand bare: readers take quotes as part
// of the name.
QString OxObjMaterialLibrary::mapPath(OxTexture* texture)
{
    const QString file = texture->getFilename();
    if (!m_collectMaps)
        return QStringLiteral("%1/%2").arg(OxFileIO::getFilePath(file), OxFileIO::getShortFileName(file));
    const QString name = OxFileIO::changeFileExtension(OxFileIO::getShortFileName(file), QStringLiteral("jpg"));
    // A texture used by several materials is queued once. Name and texture are appended together
    // because writeMaps() pairs the two lists by index.
    if (!m_copyNames.contains(name)) {
        m_copyNames.append(name);
        m_mapsToCopy.append(OxTSharedPointer<OxTexture>(texture));
    }
    return QStringLiteral("Maps/%1").arg(name);
}

QString OxObjMaterialLibrary::convertedMapPath(OxTexture* texture)
{
    // The extension must agree with the format convertMaps() saves in, so both choose by
    // m_tiffExporter.
    const QString name = OxFileIO::changeFileExtension(OxFileIO::getShortFileName(texture->getFilename()),
                                                       m_tiffExporter < 0 ? QStringLiteral("png") : QStringLiteral("tif"));
    if (!m_convertNames.contains(name)) {
        m_convertNames.append(name);
        m_mapsToConvert.append(OxTSharedPointer<OxTexture>(texture));
    }
    return QStringLiteral("ConvertedMaps/") + name;
}

void OxObjMaterialLibrary::writeMaps(const QList<OxTSharedPointer<OxTexture>>& maps, const QStringList& names,
                                     const QString& subfolder, const std::function<void(const QImage&, const QString&)>& save)
{
    const QString folder = m_folder + QLatin1Char('/') + subfolder;
    // The folder has to exist before the first save, as QImage::save() does not create one.
    // mkpath() also makes absent parents and accepts a folder that is already there.
    QDir().mkpath(folder);
    for (int i = 0; i < maps.size(); ++i) {
        QImage image;
        if (OxImageMgr::loadImage(maps.at(i)->getFilename(), image, -1) != OxImageMgr::Ok)
            continue;
        save(image, folder + QLatin1Char('/') + names.at(i));
        if (oxApp)
            oxApp->stepProgress(1);
    }
}

void OxObjMaterialLibrary::copyMaps()
{
    // The format is given outright and matches the "jpg" extension from mapPath(); -1 leaves the
    // quality to Qt's default.
    writeMaps(m_mapsToCopy, m_copyNames, QStringLiteral("Maps"),
              [](const QImage& image, const QString& path) { image.save(path, "JPEG", -1); });
}

void OxObjMaterialLibrary::convertMaps()
{
    writeMaps(
        m_mapsToConvert, m_convertNames, QStringLiteral("ConvertedMaps"), [this](const QImage& source, const QString& path) {
            // The grey level becomes the alpha.
            QImage converted(source.size(), QImage::Format_ARGB32);
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < source.width(); ++x) {
                    // The colour is kept and the source's own alpha ignored: white becomes opaque,
                    // black fully transparent, and (30, 60, 90) gets alpha 60. ARGB32 is not
                    // premultiplied, so the colour survives even at alpha 0.
                    const QRgb pixel = source.pixel(x, y);
                    converted.setPixel(
                        x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3));
                }
            if (m_tiffExporter < 0)
                converted.save(path, "PNG", -1);
            else
                OxImageMgr::saveImage(path, converted, m_tiffExporter);
        });
}
