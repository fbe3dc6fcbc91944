/*
 * Gives imported polygon lists their scene materials and loads the images these refer to. A symbol
 * leads to a bound document material, whose name decides between reusing a material of the shape
 * and making a new one; a new one is then filled from the common profile and from its stored
 * properties. Textures are cached per document image in the import's shared data, where file names
 * that could not be found are also collected for the whole import.
 */
#include "oxcolladamaterialimport.h"

#include "oxapp.h"
#include "oxcolladaclassattributereader.h"
#include "oxcolladaimportdata.h"
#include "oxcolladapropertyimport.h"
#include "oxcolladatext.h"
#include "oxcontentmgr.h"
#include "oxdefaultmaterial.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxshape.h"
#include "oxtexture.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace {

// The getter is passed as a member pointer so that one helper serves the ambient, diffuse and
// reflective colours. Components start at 0, so one the getter leaves untouched counts as black.
QColor colourOf(void (ICioMaterial::*getter)(float*, float*, float*), ICioMaterial* source)
{
    float red = 0, green = 0, blue = 0;
    (source->*getter)(&red, &green, &blue);
    return QColor::fromRgba(OxFloatColor(red, green, blue, 1.0f).rgba());
}

// A COLLADA shininess is a Phong exponent; some writers give a 0 to 1
// glossiness instead, which is taken as it is.
constexpr float kShininessOfFullGloss = 128.0f;

// The effect's highlight as strength, colour and glossiness: a lambert or
// constant effect has none (strength 0); a phong or blinn one has its
// specular colour, brightest channel as strength and hue as colour, times its level.
void applySpecular(ICioMaterial* source, OxDefaultMaterial* material)
{
    float red = 0, green = 0, blue = 0;
    source->GetSpecularColor(&red, &green, &blue);
    const float brightest = qMax(red, qMax(green, blue));
    const float level = source->GetSpecularLevel();
    const float strength = brightest * level;
    // Written as a negated comparison so that a NaN strength also ends here. It also keeps a zero
    // brightest channel from reaching the divisions below.
    if (!(strength > 0.0f) || !std::isfinite(strength)) {
        material->setSpecularStrength(0.0f);
        return;
    }
    // Specular (0.2, 0.4, 0.1) at level 0.5 gives strength 0.2 and colour (0.5, 1, 0.25); the
    // brightest channel becomes 1, and the strength carries the rest.
    material->setSpecularColor(QColor::fromRgba(OxFloatColor(red / brightest, green / brightest, blue / brightest, 1.0f).rgba()));
    material->setSpecularStrength(qMin(strength, 1.0f));
    const float shininess = source->GetShininess();
    // A shininess of 32 becomes 0.25, while 0.6 stays 0.6. The bound below caps values above 128
    // at 1, and one that is not finite becomes 0.
    const float glossiness = shininess > 1.0f ? shininess / kShininessOfFullGloss : shininess;
    material->setGlossinessStrength(qBound(0.0f, std::isfinite(glossiness) ? glossiness : 0.0f, 1.0f));
}

} // namespace

int OxColladaMaterialImport::chooseMaterial(const QString& symbol, const OxColladaMaterialBindings& bindings, OxShape* shape)
{
    ICioMaterial* bound = bindings.value(symbol);
    const QString name = materialName(bound, shape);
    // Several polygon lists bound to the same material share one entry of the shape this way.
    const int known = shape->findMaterialIndex(name);
    if (known != -1)
        return known;
    if (!bound) {
        // Materials for unbound symbols are kept by name for the whole import, so shapes that
        // arrive at the same generated name share one object.
        OxTSharedPointer<OxMaterial>& shared = d.unboundMaterials[name];
        if (!shared)
            shared.reset(new OxDefaultMaterial(name));
        shape->addMaterial(shared.get());
        return shape->findMaterialIndex(shared.get());
    }
    OxMaterial* material = createMaterial(bound);
    // The name is set before the material joins the shape, since later lists find it by that name.
    material->setName(name);
    shape->addMaterial(material);
    applyMaterialChannels(bound, material);
    return shape->findMaterialIndex(material);
}

QString OxColladaMaterialImport::materialName(ICioMaterial* bound, const OxShape* shape)
{
    // The number is the shape's current material count: a shape with two materials gets
    // "material_2".
    if (!bound)
        return QStringLiteral("material_%1").arg(shape->getNumMaterials());
    const QString name = OxColladaText::fromName(bound->GetName());
    return name.isEmpty() ? OxColladaText::fromName(bound->GetId()) : name;
}

OxMaterial* OxColladaMaterialImport::createMaterial(ICioMaterial* bound)
{
    if (bound) {
        // The stored class may be one that is not a material; such an element is deleted, and a
        // default material takes its place.
        OxElement* element = OxColladaClassAttributeReader::createClassFromExtras(bound->GetCustomSettings(), "OxMaterial");
        if (auto* made = qobject_cast<OxMaterial*>(element))
            return made;
        delete element;
    }
    return new OxDefaultMaterial;
}

void OxColladaMaterialImport::applyMaterialChannels(ICioMaterial* source, OxMaterial* material)
{
    if (!source || !material)
        return;
    if (auto* standard = qobject_cast<OxDefaultMaterial*>(material)) {
        // Image or colour, not both: when the document has an image, its colour is not read, even
        // if the image's file cannot be found.
        if (ICioImage* image = source->GetAmbientTexture())
            standard->setAmbientMap(getTexture(image));
        else
            standard->setAmbientColor(colourOf(&ICioMaterial::GetAmbientColor, source));
        if (ICioImage* image = source->GetDiffuseTexture())
            standard->setColorMap(getTexture(image));
        else
            standard->setDiffuseColor(colourOf(&ICioMaterial::GetDiffuseColor, source));
        if (ICioImage* image = source->GetReflectiveTexture())
            standard->setReflectionMap(getTexture(image));
        else
            standard->setReflectionColor(colourOf(&ICioMaterial::GetReflectiveColor, source));
        if (ICioImage* image = source->GetTransparencyTexture())
            standard->setOpacityMap(getTexture(image));
        // Set with or without an opacity map, because the value applies alongside the map.
        standard->getOpacityControl()->setValue(1.0f - source->GetTransparency());
        applySpecular(source, standard);
    }
    // Runs for each material type, and after the common profile, so stored properties are applied
    // on top of the channels set above.
    OxColladaPropertyImport(d).importProperties(material, source, false, false);
}

OxTexture* OxColladaMaterialImport::getTexture(ICioImage* image)
{
    if (!image)
        return nullptr;
    // Only loaded textures are cached. A missing image is searched for again on each request, and
    // the check below keeps its name from being listed twice.
    const auto cached = d.textures.find(image);
    if (cached != d.textures.end())
        return cached->second.get();
    const QString path = findImageFile(localImagePath(image->GetFileName()));
    OxImageMgr* images = oxApp ? oxApp->getImageMgr() : nullptr;
    if (path.isEmpty()) {
        const QString named = OxColladaText::fromName(image->GetFileName());
        if (!named.isEmpty() && !d.missingTextures.contains(named))
            d.missingTextures << named;
        return nullptr;
    }
    if (!images)
        return nullptr;
    OxTexture* texture = images->getImage(path);
    // The shared pointer holds the texture for the rest of the import, whether or not a material
    // keeps it.
    if (texture)
        d.textures[image] = OxTSharedPointer<OxTexture>(texture);
    return texture;
}

QString OxColladaMaterialImport::localImagePath(const char* fileName)
{
    const QString name = OxColladaText::fromName(fileName);
    if (name.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(name).toLocalFile();
    // A scheme of two or more letters names no local file; one letter is a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // "C:/maps/skin.jpg" passes as a path because the pattern needs at least two characters before
    // the colon; a "data:" name gives an empty path.
    return scheme.match(name).hasMatch() ? QString() : name;
}

QString OxColladaMaterialImport::findImageFile(const QString& path) const
{
    if (path.isEmpty())
        return QString();
    if (QFile::exists(path))
        return path;
    // The order matters: the path as written wins over the document's folder, and the content
    // folders come last.
    const QString besideDocument = d.fileFolder + QLatin1Char('/') + path;
    if (QFile::exists(besideDocument))
        return besideDocument;
    // Content moved from another machine: the part from its textures folder on, below the content folders.
    const int textures = besideDocument.toLower().lastIndexOf(QLatin1String("textures"));
    OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr;
    if (textures < 0 || !content)
        return QString();
    // A path ending in "/Old/Textures/skin/a.jpg" is looked up as "runtime/Textures/skin/a.jpg".
    // The lower-case copy serves only to find the position, so the name keeps its case.
    return content->getAbsolutePath(QLatin1String("runtime/") + besideDocument.mid(textures), true);
}
