/*
 * Runs a definition script to equip a material, then lets the shaders attached by it emit in each
 * pass. setDefinitionFile() stores the file name and runs the script with this object as its
 * global `Material`; render, bake and texture-convert passes all go through setShaders(). The
 * diffuse and opacity properties are made in the constructor, before a script can run, and are
 * watched through pointers that may turn null. The load methods here do not run the script: names,
 * properties and shaders come back through loadSection() and setPointer(), and postLoadFile() then
 * connects the change signals.
 */
#include "oxshadermaterial.h"

#include "oxassertcast.h"
#include "oxbakersettings.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxinfile.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxrenderer.h"
#include "oxrslshader.h"
#include "oxsettings.h"
#include "oxshaderlist.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxshownproperties.h"
#include "oxstringsections.h"
#include "oxtexture.h"
#include "oxtextureconvertorsettings.h"
#include "oxundostacklock.h"

#include <QPointer>

namespace {

// Shared by save(), loadSection() and setPointer(), so that writing and restoring agree on section
// 34 and on indices 48 for diffuse and 49 for opacity.
const OxShownProperties shownProperties(OxShaderMaterial::SectionProperties, OxShaderMaterial::DiffuseIndex,
                                        OxShaderMaterial::OpacityIndex, "shader material", "OxShaderMaterial");

} // namespace

struct OxShaderMaterial::Private {
    // Empty means no definition has been set; any other value makes setDefinitionFile() refuse a
    // new file unless it is told to override.
    QString definitionFile;
    QString materialName = QStringLiteral("Custom");
    OxShaderList shaders{QStringLiteral("OxShaderMaterial")};
    // Owned by the element; cleared should a script remove them.
    QPointer<OxColorProperty> diffuse;
    QPointer<OxFloatProperty> opacity;
    bool needsTangentSpaceParams = false;
};

OxShaderMaterial::OxShaderMaterial() : d(std::make_unique<Private>())
{
    createDefaultProperties();
}

// Delegates first, so the default properties already exist when the script runs and can be changed
// by it.
OxShaderMaterial::OxShaderMaterial(const QString& definitionFile) : OxShaderMaterial()
{
    const OxUndoStackLock lock;
    setDefinitionFile(definitionFile, false, true);
}

// Defined here, where Private is complete, because unique_ptr must see the whole type to delete
// it.
OxShaderMaterial::~OxShaderMaterial() = default;

void OxShaderMaterial::createDefaultProperties()
{
    const OxUndoStackLock lock;
    // The untranslated first argument is the property's name; only the label goes through tr(), so
    // the name does not vary with the language.
    d->diffuse = new OxColorProperty(QStringLiteral("Diffuse Color"), false, false, qRgba(210, 210, 210, 255));
    d->diffuse->setLabel(tr("Diffuse Color"));
    addProperty(d->diffuse);
    d->opacity = new OxFloatProperty(QStringLiteral("Opacity Strength"), false, false, 1.0f);
    d->opacity->setLabel(tr("Opacity Strength"));
    addProperty(d->opacity);
}

void OxShaderMaterial::connectPropertyChanges()
{
    // Can run again after properties are added: the unique connection leaves those already
    // connected with a single link, so one change emits settingsChanged once.
    for (OxProperty* property : propertyList())
        connect(property, &OxProperty::currentValueChanged, this, &OxShaderMaterial::settingsChanged, Qt::UniqueConnection);
}

void OxShaderMaterial::setMaterialName(QString name)
{
    if (name.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty name passed to OxShaderMaterial::setMaterialName()"));
        return;
    }
    d->materialName = name;
}

QString OxShaderMaterial::getMaterialName() const
{
    return d->materialName;
}

void OxShaderMaterial::setDefinitionFile(QString definitionFile, bool doOverride, bool runScript)
{
    if (!OxShaderSupportScript::acceptsDefinitionFile(definitionFile, d->definitionFile, doOverride, "Material",
                                                      "OxShaderMaterial"))
        return;
    // Stored before the script runs and kept even if it fails, since runDefinition() reports no
    // result. With `runScript` false only the name changes.
    d->definitionFile = definitionFile;
    if (runScript)
        runDefinition(definitionFile);
}

void OxShaderMaterial::runDefinition(const QString& file)
{
    OxShaderSupportScript::runDefinition(this, QStringLiteral("Material"), file, "OxShaderMaterial");
    // Connected after the run, so that properties the script has just added also report their
    // changes.
    connectPropertyChanges();
}

QString OxShaderMaterial::getDefinitionFile() const
{
    return d->definitionFile;
}

OxElement* OxShaderMaterial::setAttributes(const OxSettings* settings)
{
    // The definition goes first, so properties that its script adds exist by the time the base
    // class takes the settings.
    setDefinitionFile(settings->getStringValue(QStringLiteral("DefinitionFile")), false, true);
    return OxMaterial::setAttributes(settings);
}

void OxShaderMaterial::getAttributes(OxSettings* settings)
{
    settings->setStringValue(QStringLiteral("DefinitionFile"), d->definitionFile);
    OxMaterial::getAttributes(settings);
}

void OxShaderMaterial::copyFrom(const OxElement* other)
{
    if (!other) {
        oxShaderWarning(QStringLiteral("NULL pointer passed to OxShaderMaterial::copyFrom()"));
        return;
    }
    if (const auto* material = qobject_cast<const OxShaderMaterial*>(other)) {
        const OxUndoStackLock lock;
        // Rebuilds the other material's script-made properties here before the base class copies.
        // If this material already has a definition, that one is kept with a warning, and the base
        // copy still follows.
        setDefinitionFile(material->getDefinitionFile(), false, true);
    }
    OxMaterial::copyFrom(other);
}

bool OxShaderMaterial::addShader(OxRSLShader* shader)
{
    return d->shaders.add(shader, this);
}

int OxShaderMaterial::getNumShaders() const
{
    return d->shaders.count();
}

OxRSLShader* OxShaderMaterial::getShader(int index) const
{
    return d->shaders.at(index);
}

bool OxShaderMaterial::removeShader(OxRSLShader* shader)
{
    return d->shaders.remove(shader);
}

void OxShaderMaterial::setDiffuseColor(QColor color)
{
    if (d->diffuse)
        d->diffuse->setColorValue(color);
}

void OxShaderMaterial::setColorMap(OxTexture* img)
{
    if (isColorMappable())
        d->diffuse->setMap(img);
}

void OxShaderMaterial::setBaseOpacity(float val)
{
    if (d->opacity)
        d->opacity->setValue(val);
}

void OxShaderMaterial::setOpacityMap(OxTexture* img)
{
    if (isOpacityMappable())
        d->opacity->setMap(img);
}

void OxShaderMaterial::setNeedsTangentSpaceParams(bool onoff)
{
    d->needsTangentSpaceParams = onoff;
}

OxColorProperty* OxShaderMaterial::getDiffuseProperty() const
{
    return d->diffuse;
}

QColor OxShaderMaterial::getDiffuseColor() const
{
    // An invalid QColor is returned once the property is gone, whereas getBaseOpacity() falls back
    // to 1.0, fully opaque.
    return d->diffuse ? d->diffuse->getColorValue() : QColor();
}

bool OxShaderMaterial::isColorMappable() const
{
    return d->diffuse && d->diffuse->isMappable();
}

OxTexture* OxShaderMaterial::getColorMap() const
{
    return isColorMappable() ? d->diffuse->getMapValue() : nullptr;
}

OxFloatProperty* OxShaderMaterial::getOpacityProperty() const
{
    return d->opacity;
}

float OxShaderMaterial::getBaseOpacity() const
{
    return d->opacity ? d->opacity->getValue() : 1.0f;
}

bool OxShaderMaterial::isOpaque() const
{
    // Any opacity map makes the material non-opaque, whatever its strength. Without a map, 1.0
    // gives true and 0.99 gives false.
    return !getOpacityMap() && getBaseOpacity() >= 1.0f;
}

bool OxShaderMaterial::isOpacityMappable() const
{
    return d->opacity && d->opacity->isMappable();
}

OxTexture* OxShaderMaterial::getOpacityMap() const
{
    return isOpacityMappable() ? d->opacity->getMapValue() : nullptr;
}

bool OxShaderMaterial::needsTangentSpaceParams() const
{
    return d->needsTangentSpaceParams;
}

// The tangent-space flag is cleared first, so only a shader's render-time
// script that asks for it again leaves it set.
template <class Settings> void OxShaderMaterial::setShaders(const Settings& settings, bool clearDisplacement)
{
    d->needsTangentSpaceParams = false;
    // Comes before the loop, so that it cannot undo a displacement that one of the shaders emits.
    // The texture-convert pass skips it.
    if (clearDisplacement)
        settings.getRenderer()->DiDisplacementV(oxDiToken(""), 0, nullptr, nullptr);
    for (int i = 0; i < d->shaders.count(); ++i)
        d->shaders.at(i)->setShader(settings);
}

void OxShaderMaterial::setShader(const OxRenderSettings& settings)
{
    setShaders(settings, true);
}

void OxShaderMaterial::setBakeShader(const OxBakerSettings& settings)
{
    setShaders(settings, true);
}

void OxShaderMaterial::setTextureConvertShader(const OxTextureConvertorSettings& settings)
{
    setShaders(settings, false);
}

void OxShaderMaterial::unsetRender(const OxRenderSettings& settings)
{
    OxMaterial::unsetRender(settings);
    // Shaders with a null light handle are passed over; for the others DiIlluminate is called with
    // 1, after the base class has finished its own unset step.
    for (int i = 0; i < d->shaders.count(); ++i)
        if (void* handle = d->shaders.at(i)->getLightHandle())
            settings.getRenderer()->DiIlluminate(handle, 1);
}

bool OxShaderMaterial::allowsAutoBake() const
{
    // One shader active in the bake pass is enough; an empty list gives false.
    for (int i = 0; i < d->shaders.count(); ++i)
        if (d->shaders.at(i)->isActiveInBakePass())
            return true;
    return false;
}

void OxShaderMaterial::getAllMaps(QList<OxTexture*>& maps) const
{
    // Unlike getAllImages(), this looks at numeric properties only and does not filter repeats, so
    // a texture mapped by two properties is appended twice.
    for (OxProperty* property : propertyList()) {
        const auto* numeric = qobject_cast<const OxNumericProperty*>(property);
        if (numeric && numeric->isMappable() && numeric->getMapValue())
            maps.append(numeric->getMapValue());
    }
}

void OxShaderMaterial::getAllImages(QList<OxTexture*>& images) const
{
    for (int i = 0; i < getNumProperties(); ++i) {
        OxTexture* texture = nullptr;
        if (const auto* numeric = qobject_cast<const OxNumericProperty*>(getProperty(i)))
            texture = numeric->isMapped() ? numeric->getMapValue() : nullptr;
        else if (const auto* image = qobject_cast<const OxImageProperty*>(getProperty(i)))
            texture = image->getValue();
        // The test covers whatever the caller's list already held, so passing the same list to
        // several materials still gives each texture once.
        if (texture && !images.contains(texture))
            images.append(texture);
    }
}

void OxShaderMaterial::save(OxOutFile* file)
{
    OxMaterial::save(file);
    file->writeStringSection(SectionMaterialName, d->materialName);
    shownProperties.write(file, d->diffuse, d->opacity);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    d->shaders.write(file, SectionShaders);
}

bool OxShaderMaterial::loadSection(OxInFile* file, short id)
{
    // The short-circuit order matters: each reader is tried only when those before it did not
    // claim the section, and the base class gets just the ids that none of them took.
    if (OxStringSections::read(file, id,
                               {{SectionMaterialName, &d->materialName}, {SectionDefinitionFile, &d->definitionFile}}) ||
        shownProperties.read(file, id) || d->shaders.readSection(file, id, SectionShaders, getName()))
        return true;
    return OxMaterial::loadSection(file, id);
}

void OxShaderMaterial::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    // References arrive here one at a time. Those of the shader section go to the list; the others
    // are offered to the diffuse and opacity pointers by section and index, and whatever is not
    // adopted passes to the base class.
    if (id == SectionShaders)
        d->shaders.adoptLoaded(object);
    else if (!shownProperties.adopt(id, index, object, d->diffuse, d->opacity))
        OxMaterial::setPointer(file, id, index, object);
}

void OxShaderMaterial::postLoadFile(OxInFile* file)
{
    // The properties were restored without going through runDefinition(), so their change signals
    // are connected here.
    connectPropertyChanges();
    OxMaterial::postLoadFile(file);
}
