/*
 * Turns marked latitude-longitude images into environment maps and points their textures at the
 * results. The light and material passes find the marked properties and hand each texture to
 * pointAtMap, which calls convertToEnvironmentMap. That takes the tool and the options from the
 * renderer's back-end record, or uses defaults without one, and runs the tool unless an up-to-date
 * map exists. The texture's temporary file name is the state that carries over from one render to
 * the next.
 */
#include "environmentmaps.h"

#include "oxapp.h"
#include "oxbase.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oximageproperty.h"
#include "oxlight.h"
#include "oxmaterial.h"
#include "oxnumericproperty.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxtexture.h"
#include "oxutilitypath.h"
#include "shaderbuilderutils.h"

#include <QFile>
#include <QImage>

namespace {

const char* const kMarkerSuffix = "___envlatl";
const char* const kMapExtension = ".env";
// What a texture whose map cannot be made is pointed at: a name no file has.
const char* const kNoMap = "bogus";
// The request a renderer of another maker answers with its back-end record.
const short kBackEndRequest = 6666;

// Positions in the string list that backEndRecord returns.
enum RecordEntry { RecordId = 0, RecordTool = 3, RecordExtension = 5 };

OxRenderer* activeRenderer()
{
    OxRenderMgr* manager = oxApp ? oxApp->getRenderMgr() : nullptr;
    return manager ? manager->getActiveRenderer() : nullptr;
}

// An image may sit directly in an image property or as the map of a numeric one; other properties
// give null.
OxTexture* imageOf(const OxProperty* property)
{
    if (const auto* image = qobject_cast<const OxImageProperty*>(property))
        return image->getValue();
    if (const auto* numeric = qobject_cast<const OxNumericProperty*>(property))
        return numeric->getMapValue();
    return nullptr;
}

// The marker's name and type decide, not its value: the property "Sky" is marked when a float
// property "Sky___envlatl" exists beside it.
bool isMarked(const OxElement* element, const OxProperty* property)
{
    const OxProperty* marker = element->findProperty(property->getName() + QLatin1String(kMarkerSuffix));
    return marker && marker->inherits("OxFloatProperty");
}

void pointAtMap(OxTexture* texture, OxRenderer* renderer)
{
    const QString map = convertToEnvironmentMap(texture->getFilename(), renderer);
    // Null and empty results are treated alike here.
    texture->setTempFilename(map.isEmpty() ? QLatin1String(kNoMap) : map);
}

QString recordEntry(const QStringList* record, int entry)
{
    // value() gives a null string for an entry beyond the end, so a short record is no error.
    return record ? record->value(entry) : QString();
}

// The tool's options by back-end id; null when no tool runs.
QString toolOptions(const QString& backEnd)
{
    if (backEnd == QLatin1String("prman") || backEnd == QLatin1String("pixie"))
        return QStringLiteral("-resize up- -envlatl");
    if (backEnd == QLatin1String("3del"))
        return QStringLiteral("-envlatl");
    return QString();
}

// PNG goes through a TIFF for every back end; "pixie" needs one for everything that is not TIFF
// already. A JPEG therefore goes straight to the tool for "prman" but is converted first for
// "pixie".
bool needsTemporaryTiff(const QString& image, const QString& backEnd)
{
    const QString extension = OxFileIO::getFileExtension(image).toLower();
    if (extension == QLatin1String("png"))
        return true;
    return backEnd == QLatin1String("pixie") && extension != QLatin1String("tif") && extension != QLatin1String("tiff");
}

// `image` written as a TIFF beside `target`; empty when it cannot be read or
// written, and the tool then gets the source itself.
QString writeTemporaryTiff(const QString& image, const QString& target)
{
    QImage pixels;
    if (OxImageMgr::loadImage(image, pixels) != OxImageMgr::Ok)
        return QString();
    // Placed in the target's folder, so nothing is written beside the user's image. The caller
    // removes it after the tool call.
    const QString tif = QStringLiteral("%1/%2.tif").arg(OxFileIO::getFilePath(target), OxFileIO::getBaseFileName(image));
    return OxImageMgr::saveImage(tif, pixels) == OxImageMgr::Ok ? tif : QString();
}

} // namespace

const QStringList* backEndRecord(OxRenderer* renderer)
{
    if (!renderer || renderer->getName() != QLatin1String("Lumivane"))
        return nullptr;
    // The request hands the address of a record pointer through the base
    // class's object argument; the renderer stores its record there.
    const QStringList* record = nullptr;
    renderer->setPointer(nullptr, kBackEndRequest, kBackEndRequest, reinterpret_cast<OxBase*>(&record));
    return record;
}

QString backEndId(OxRenderer* renderer)
{
    return recordEntry(backEndRecord(renderer), RecordId);
}

QString textureTempName(const QString& image, const QStringList* record)
{
    OxTexture* texture = OxImageMgr::instance() ? OxImageMgr::instance()->findImage(image) : nullptr;
    // A name already given is kept, except the placeholder of a failed attempt; that one is
    // replaced so that the next render can try again.
    if (texture && !texture->getTempFilename().isEmpty() && texture->getTempFilename() != QLatin1String(kNoMap))
        return texture->getTempFilename();
    QString name = QStringLiteral("%1_%2").arg(oxApp ? oxApp->getTempFilename() : QString(), OxFileIO::getBaseFileName(image));
    if (!record)
        name += QLatin1String(".t3d");
    else if (record->value(RecordExtension).isNull())
        name += QLatin1String(".tpr");
    else
        name += QLatin1Char('.') + record->value(RecordExtension);
    // Storing the name makes later calls return the same one. An image without a texture just gets
    // the name back.
    if (texture)
        texture->setTempFilename(name);
    return name;
}

QString convertToEnvironmentMap(const QString& image, OxRenderer* renderer)
{
    const QStringList* record = backEndRecord(renderer);
    // Without a record the tool is the kit's own tdlmake, run with the "3del" options.
    const QString backEnd = record ? recordEntry(record, RecordId) : QStringLiteral("3del");
    const QString tool = record ? recordEntry(record, RecordTool) : oxUtilityPath(QStringLiteral("tdlmake"));
    if (!QFile::exists(image))
        return QString();
    // A texture already pointed at its map is converted in place, so renders
    // do not pile up maps under ever longer names.
    QString target = textureTempName(image, record);
    // The first render turns a name ending in ".t3d" into one ending in ".t3d.env"; once the
    // texture holds that name, it is left as it is.
    if (!target.endsWith(QLatin1String(kMapExtension)))
        target += QLatin1String(kMapExtension);
    // An existing map is reused unless compareFileTimes returns 1 or more for the image against
    // it, which saves running the tool at each render.
    if (QFile::exists(target) && compareFileTimes(image, target) < 1)
        return target;
    if (backEnd == QLatin1String("3delintern"))
        return QString(); // null: the back end converts the image itself
    const QString options = toolOptions(backEnd);
    // No options are known for this back end, so no tool runs. The result is empty but not null,
    // which keeps it apart from the back end that converts images itself.
    if (options.isNull())
        return QStringLiteral("");
    const QString tif = needsTemporaryTiff(image, backEnd) ? writeTemporaryTiff(image, target) : QString();
    // Each option must be an argument of its own: "-resize up- -envlatl" becomes three, followed
    // by the source and then the target.
    QStringList arguments = options.split(QLatin1Char(' '));
    arguments << (tif.isEmpty() ? image : tif) << target;
    qint64 processId = 0;
    runCommandLine(tool, &processId, arguments);
    if (!tif.isEmpty())
        QFile::remove(tif);
    return target;
}

void convertLightEnvironmentMaps()
{
    OxRenderer* renderer = activeRenderer();
    if (!oxScene)
        return;
    for (OxLight* light : oxScene->getLightList()) {
        if (!light || !light->inherits("OxShaderLight"))
            continue;
        // Walks the properties by index, since a light can carry several images, each with its own
        // marker.
        for (int index = 0; index < light->getNumProperties(); ++index) {
            const OxProperty* property = light->getProperty(index);
            OxTexture* texture = imageOf(property);
            if (texture && isMarked(light, property))
                pointAtMap(texture, renderer);
        }
    }
}

void convertMaterialEnvironmentMaps()
{
    OxRenderer* renderer = activeRenderer();
    // A renderer that supplies a record is left to deal with material images itself; the light
    // pass has no such test.
    if (backEndRecord(renderer))
        return;
    // A texture has one temporary name for all its users, so nothing is converted until every
    // shader material has been looked through.
    QList<OxTexture*> toConvert;
    QList<OxTexture*> plain;
    for (int materialIndex = 0; materialIndex < OxMaterial::getNumMaterials(); ++materialIndex) {
        const OxMaterial* material = OxMaterial::getMaterial(materialIndex);
        if (!material || !material->inherits("OxShaderMaterial"))
            continue;
        for (int index = 0; index < material->getNumProperties(); ++index) {
            const OxProperty* property = material->getProperty(index);
            OxTexture* texture = imageOf(property);
            if (!texture)
                continue;
            if (isMarked(material, property)) {
                // A texture already seen unmarked is not queued by a later marked use.
                if (!plain.contains(texture))
                    toConvert.append(texture);
            } else {
                toConvert.removeOne(texture);
                if (!plain.contains(texture))
                    plain.append(texture);
            }
        }
    }
    // Only now do the temporary names change, after the scan has ended.
    for (OxTexture* texture : qAsConst(toConvert))
        pointAtMap(texture, renderer);
}
