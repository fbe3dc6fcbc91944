/*
 * Gives a light its colour, intensity and viewport display properties and ties them to the
 * properties a definition script may add. The script's properties are found by name and cached as
 * pointers, which are null when the script made none. The light type picks the avatar and decides
 * which display properties are shown. Changes to decay or intensity recompute a spot light's ray
 * length or a point light's sphere diameter, while changes to visibility or illumination update
 * whether the display shows. After a script run or a load the cached pointers have to be looked up
 * again.
 */
#include "oxshaderlight.h"

#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxsettings.h"
#include "oxshaderavatar.h"
#include "oxshaderlightprivate.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxundostacklock.h"

#include <cmath>

namespace {

// The make-up of one display slider, so that createProperties() can list the sliders as rows.
struct FloatSetting {
    const char* name;
    float value;
    const char* path;
    float min;
    float max;
    // Percent settings still give their numbers as fractions, such as 0.15f for 15 percent.
    bool percent;
    // Zero leaves the property's own default sensitivity in place.
    float sensitivity;
};

const char* const kMiscPath = "Display/Scene View/Misc";
const char* const kConePath = "Display/Scene View/Light Cone";
const char* const kBasePath = "Display/Scene View/Light Base";
const char* const kSpherePath = "Display/Scene View/Light Sphere";

OxFloatProperty* makeDisplayFloat(OxElement* owner, const FloatSetting& setting)
{
    auto* property = new OxFloatProperty(QLatin1String(setting.name), false, false, setting.value);
    property->setPath(QLatin1String(setting.path));
    property->setMinMax(setting.min, setting.max);
    property->setIsClamped(true);
    property->setDisplayAsPercent(setting.percent);
    if (setting.sensitivity > 0.0f)
        property->setSensitivity(setting.sensitivity);
    owner->addProperty(property);
    return property;
}

OxBoolProperty* makeDisplayBool(OxElement* owner, const char* name, bool value, const char* path)
{
    auto* property = new OxBoolProperty(QLatin1String(name), false, false, value);
    property->setPath(QLatin1String(path));
    owner->addProperty(property);
    return property;
}

// A property of the light by name. While a file loads, one of another class
// fails the cast and with it the load; otherwise (a definition script made
// it) it is reported and taken as absent, since no caller of a script run
// can handle a read failure.
template <class T> T* namedProperty(const OxElement* owner, const char* name, bool loading)
{
    OxProperty* property = owner->findProperty(QLatin1String(name));
    if (loading)
        return OxAssertCast<T>(property);
    // The cast of a null pointer is null, so an absent property returns null without a warning;
    // the test below reports just those that exist with another class.
    T* cast = qobject_cast<T*>(property);
    if (property && !cast)
        oxShaderWarning(QStringLiteral("Property \"%1\" is not a %2; it is ignored by OxShaderLight")
                            .arg(QLatin1String(name), QLatin1String(T::staticMetaObject.className())));
    return cast;
}

const char* avatarName(OxShaderLight::LightType type)
{
    switch (type) {
    case OxShaderLight::NullLight:
    // Ambient lights have no mesh of their own and share the null light's.
    case OxShaderLight::AmbientLight:
        return "RSLNullLightAvatar";
    case OxShaderLight::PointLight:
        return "RSLPointlightAvatar";
    case OxShaderLight::DistantLight:
        return "RSLDistantlightAvatar";
    case OxShaderLight::SpotLight:
        return "RSLSpotlightAvatar";
    }
    // Reached for a value without a case above; setLightType() then leaves the light without an
    // avatar.
    return nullptr;
}

} // namespace

OxShaderLight::OxShaderLight() : OxLight(QString(), WithoutStandardControls), d(std::make_unique<Private>())
{
    createProperties();
    // Follows createProperties() because it shows or hides the properties made there.
    setLightType(NullLight);
}

OxShaderLight::OxShaderLight(const QString& definitionFile, LightType type)
    : OxLight(QString(), WithoutStandardControls), d(std::make_unique<Private>())
{
    {
        const OxUndoStackLock lock;
        // The script runs before createProperties(), which can then find the properties it made.
        // The block ends the lock early, as createProperties() takes its own.
        setDefinitionFile(definitionFile, false, true);
    }
    createProperties();
    setLightType(type);
}

OxShaderLight::~OxShaderLight() = default;

void OxShaderLight::createProperties()
{
    const OxUndoStackLock lock;
    d->color = new OxColorProperty(QStringLiteral("Color"), true, false, qRgba(255, 255, 255, 255));
    d->color->setLabel(tr("Color"));
    addProperty(d->color);
    d->intensity = new OxFloatProperty(QStringLiteral("Intensity"), true, false, 1.0f);
    d->intensity->setLabel(tr("Intensity"));
    // Shown as percent, the range is 0 to 200 with 100 as the default.
    d->intensity->setMinMax(0.0f, 2.0f);
    d->intensity->setIsClamped(true);
    d->intensity->setDisplayAsPercent(true);
    addProperty(d->intensity);
    setEndPoint(OxVec3(0.0f, 0.0f, -1.0f), false);

    d->displayPersistence = makeDisplayBool(this, "Display Persistence", false, kMiscPath);
    // Needed before the end of this method, where Illumination helps to set the first showing
    // state, and before setLightType(), which checks for a Spread Angle.
    findScriptProperties(false);
    // Lengths run from 0 to 100 with a sensitivity of 0.5; the opacities are fractions that keep
    // the default sensitivity.
    d->rayLength = makeDisplayFloat(this, {"Ray Length", 2.5f, kConePath, 0.0f, 100.0f, false, 0.5f});
    d->opacityScale = makeDisplayFloat(this, {"Opacity Scale", 1.0f, kConePath, 0.0f, 2.0f, true, 0.0f});
    d->rayOpacity = makeDisplayFloat(this, {"Ray Opacity", 0.15f, kConePath, 0.0f, 1.0f, true, 0.0f});
    d->showBase = makeDisplayBool(this, "Show Base", false, kBasePath);
    d->baseOpacity = makeDisplayFloat(this, {"Base Opacity", 0.15f, kBasePath, 0.0f, 1.0f, true, 0.0f});
    d->showEdge = makeDisplayBool(this, "Show Edge", true, kBasePath);
    d->edgeOpacity = makeDisplayFloat(this, {"Edge Opacity", 0.2f, kBasePath, 0.0f, 1.0f, true, 0.0f});
    d->sphereDiameter = makeDisplayFloat(this, {"Sphere Diameter", 2.5f, kSpherePath, 0.0f, 100.0f, false, 0.5f});
    d->sphereOpacity = makeDisplayFloat(this, {"Opacity", 0.15f, kSpherePath, 0.0f, 1.0f, true, 0.0f});

    // A light without an Illumination property counts as lit; with one, the value 0 turns the
    // display off even if the light is visible.
    d->showing = getVisibilityControl()->getBoolValue() && !(d->illumination && d->illumination->getValue() == 0);
    d->persistentDisplay = true;
    // From now on onVisibilityChanged() also updates persistentDisplay.
    d->displayInitialised = true;
    onShaderFallOffChanged();
}

// Looks the names up anew on each call, so a pointer goes back to null if its property no longer
// exists. With `loading` set, a property of the wrong class fails the load instead of being
// ignored.
void OxShaderLight::findScriptProperties(bool loading)
{
    d->illumination = namedProperty<OxEnumProperty>(this, "Illumination", loading);
    d->scriptIntensity = namedProperty<OxFloatProperty>(this, "Intensity", loading);
    d->spreadAngle = namedProperty<OxFloatProperty>(this, "Spread Angle", loading);
    d->startAngle = namedProperty<OxFloatProperty>(this, "Start Angle", loading);
    d->decay = namedProperty<OxFloatProperty>(this, "Decay", loading);
    d->intensityScale = namedProperty<OxFloatProperty>(this, "Intensity Scale", loading);
}

// After a load the display properties are the stored ones: they are found
// again by name and put back under their paths.
void OxShaderLight::findDisplayProperties()
{
    // Passes true for loading, so the strict cast applies. A property that is absent from the file
    // gives null, and its path is left alone.
    const auto findFloat = [this](const char* name, const char* path) {
        auto* property = namedProperty<OxFloatProperty>(this, name, true);
        if (property)
            property->setPath(QLatin1String(path));
        return property;
    };
    const auto findBool = [this](const char* name, const char* path) {
        auto* property = namedProperty<OxBoolProperty>(this, name, true);
        if (property)
            property->setPath(QLatin1String(path));
        return property;
    };
    // These names have to match the ones in createProperties(); a name changed in one place alone
    // would leave a null pointer after loading.
    d->displayPersistence = findBool("Display Persistence", kMiscPath);
    d->rayLength = findFloat("Ray Length", kConePath);
    d->opacityScale = findFloat("Opacity Scale", kConePath);
    d->rayOpacity = findFloat("Ray Opacity", kConePath);
    d->showBase = findBool("Show Base", kBasePath);
    d->baseOpacity = findFloat("Base Opacity", kBasePath);
    d->showEdge = findBool("Show Edge", kBasePath);
    d->edgeOpacity = findFloat("Edge Opacity", kBasePath);
    d->sphereDiameter = findFloat("Sphere Diameter", kSpherePath);
    // The sphere's opacity is named plain "Opacity"; its path sets it apart from the ray, base and
    // edge opacities.
    d->sphereOpacity = findFloat("Opacity", kSpherePath);
}

void OxShaderLight::setLightType(LightType type)
{
    // Set first, since applyDisplayVisibility() reads it.
    d->type = type;
    const char* avatar = avatarName(type);
    // The avatar is shared and not owned by the light.
    d->avatar = avatar ? OxShaderAvatar::find(avatar) : nullptr;
    applyDisplayVisibility();
}

OxShaderLight::LightType OxShaderLight::storedLightType(int stored)
{
    // The check relies on NullLight being the lowest and SpotLight the highest value, with no gaps
    // between. A new type placed after SpotLight would be read back as a null light until this
    // range is widened.
    if (stored >= NullLight && stored <= SpotLight)
        return LightType(stored);
    oxShaderWarning(QStringLiteral("Unknown light type %1 is read as a null light by OxShaderLight").arg(stored));
    return NullLight;
}

OxShaderLight::LightType OxShaderLight::getLightType() const
{
    return d->type;
}

void OxShaderLight::applyDisplayVisibility()
{
    // A spot light needs a Spread Angle property as well; without one its cone properties stay
    // hidden.
    const bool cone = d->type == SpotLight && d->spreadAngle;
    const bool sphere = d->type == PointLight;
    const auto show = [](OxProperty* property, bool shown) {
        // The null test lets this run even when some display properties do not exist.
        if (property)
            property->setHidden(!shown);
    };
    // Persistence applies to cones and spheres alike, so it shows for either.
    show(d->displayPersistence, cone || sphere);
    for (OxProperty* property : d->coneProperties())
        show(property, cone);
    show(d->sphereDiameter, sphere);
    show(d->sphereOpacity, sphere);
}

void OxShaderLight::setDefinitionFile(QString definitionFile, bool doOverride, bool runScript)
{
    // On refusal the old definition stays, and neither the script nor the lookups run.
    if (!OxShaderSupportScript::acceptsDefinitionFile(definitionFile, d->definitionFile, doOverride, "Light", "OxShaderLight"))
        return;
    d->definitionFile = definitionFile;
    if (runScript)
        runDefinition(definitionFile);
}

void OxShaderLight::runDefinition(const QString& file)
{
    OxShaderSupportScript::runDefinition(this, QStringLiteral("Light"), file, "OxShaderLight");
    makeConnections();
    // The script may just have added or replaced these properties, so pointers cached before the
    // run cannot be relied on.
    findScriptProperties(false);
}

// Can be called repeatedly, since the unique connections keep a slot from running twice for one
// change.
void OxShaderLight::makeConnections()
{
    for (OxProperty* property : propertyList())
        connect(property, &OxProperty::currentValueChanged, this, &OxShaderLight::drawnDataChanged, Qt::UniqueConnection);
    connect(getVisibilityControl(), &OxProperty::currentValueChanged, this, &OxShaderLight::onVisibilityChanged,
            Qt::UniqueConnection);
    // Looked up by name and not through the cached pointers, because runDefinition() refreshes
    // those after this call. Names the script did not create are skipped.
    for (const char* name : {"Intensity", "Intensity Scale", "Decay"})
        if (OxProperty* property = findProperty(QLatin1String(name)))
            connect(property, &OxProperty::currentValueChanged, this, &OxShaderLight::onShaderFallOffChanged,
                    Qt::UniqueConnection);
    // Intensity Scale is in both lists, so changing it updates the fall-off and the visibility.
    for (const char* name : {"Intensity Scale", "Illumination"})
        if (OxProperty* property = findProperty(QLatin1String(name)))
            connect(property, &OxProperty::currentValueChanged, this, &OxShaderLight::onVisibilityChanged, Qt::UniqueConnection);
}

QString OxShaderLight::getDefinitionFile() const
{
    return d->definitionFile;
}

OxElement* OxShaderLight::setAttributes(const OxSettings* settings)
{
    // Settings without a LightType give 0, and a number out of range becomes a null light with a
    // warning.
    setLightType(storedLightType(settings->getIntValue(QStringLiteral("LightType"), 0)));
    setDefinitionFile(settings->getStringValue(QStringLiteral("DefinitionFile")), false, true);
    // The base class comes last, when the type is set and the script has made its properties.
    return OxLight::setAttributes(settings);
}

void OxShaderLight::getAttributes(OxSettings* settings)
{
    settings->setStringValue(QStringLiteral("DefinitionFile"), d->definitionFile);
    settings->setIntValue(QStringLiteral("LightType"), d->type);
    OxLight::getAttributes(settings);
}

void OxShaderLight::setLightName(QString name)
{
    // An empty name is reported and the old one kept.
    if (name.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty name passed to OxShaderLight::setLightName()"));
        return;
    }
    d->lightName = name;
}

QString OxShaderLight::getLightName() const
{
    return d->lightName;
}

void OxShaderLight::setUseLocalShaderSpace(bool onOff)
{
    d->localShaderSpace = onOff;
}

bool OxShaderLight::usesLocalShaderSpace() const
{
    return d->localShaderSpace;
}

bool OxShaderLight::addShader(OxRSLShader* shader)
{
    return d->shaders.add(shader, this);
}

int OxShaderLight::getNumShaders() const
{
    return d->shaders.count();
}

OxRSLShader* OxShaderLight::getShader(int index) const
{
    return d->shaders.at(index);
}

bool OxShaderLight::removeShader(OxRSLShader* shader)
{
    return d->shaders.remove(shader);
}

OxColorProperty* OxShaderLight::getColorControl() const
{
    return d->color;
}

OxFloatProperty* OxShaderLight::getIntensityControl() const
{
    return d->intensity;
}

float OxShaderLight::getIntensity() const
{
    // Without the property the light reports 0, which isOn() takes as off.
    return d->intensity ? d->intensity->getValue() : 0.0f;
}

QColor OxShaderLight::getDiffuseColor() const
{
    return d->color ? d->color->getColorValue() : QColor(Qt::white);
}

bool OxShaderLight::isDirectional() const
{
    return d->type == DistantLight;
}

bool OxShaderLight::isOn() const
{
    // Just an exact zero counts as off; the smallest other intensity passes.
    if (!getVisibilityControl()->getBoolValue() || getIntensity() == 0.0f)
        return false;
    // Looked up afresh: a script may have made it with another class.
    const auto* illumination = qobject_cast<const OxEnumProperty*>(findProperty(QStringLiteral("Illumination")));
    // An absent Illumination property, or one of another class, leaves the light on. Otherwise 0
    // is off, and 1 or more is on.
    return !illumination || illumination->getValue() >= 1;
}

QString OxShaderLight::getShadowMapPath() const
{
    return d->shadowMapPath;
}

bool OxShaderLight::canViewThrough() const
{
    return d->type == DistantLight || d->type == SpotLight;
}

void OxShaderLight::setFocalDistance(double distance)
{
    // A distant light's distance is kept at 0.01 or more, so 0 becomes 0.01; a spot light takes
    // the value as given. Other types ignore the call and keep the stored distance.
    if (d->type == DistantLight)
        d->focalDistance = std::max(distance, 0.01);
    else if (d->type == SpotLight)
        d->focalDistance = distance;
}

double OxShaderLight::getFocalDistance() const
{
    // Types that cannot be viewed through report 0, though the stored distance remains for a later
    // change of type.
    return canViewThrough() ? d->focalDistance : 0.0;
}

// Both shadow hooks do nothing for this light, and the arguments are ignored.
void OxShaderLight::setGLShadow(int, int, int*) {}

void OxShaderLight::unsetGLShadow() {}

bool OxShaderLight::hasComputedSphereDiameter() const
{
    return d->computedSphereDiameter;
}

void OxShaderLight::onShaderFallOffChanged()
{
    // Types other than spot and point have no size to compute from the fall-off.
    if (d->type == SpotLight)
        onSpotShaderFallOffChanged();
    else if (d->type == PointLight)
        onPointShaderFallOffChanged();
}

void OxShaderLight::onPointShaderFallOffChanged()
{
    if (!d->decay || !d->sphereDiameter)
        return;
    const float decay = d->decay->getValue();
    // The formula divides by the decay, so it is used for a positive decay alone; otherwise the
    // diameter is the user's and its slider is shown.
    d->computedSphereDiameter = decay > 0.0f;
    d->sphereDiameter->setHidden(d->computedSphereDiameter);
    if (!d->computedSphereDiameter)
        return;
    // fabs() keeps the base of pow() from being negative, which would give NaN for most exponents.
    // If either property is absent the strength, and with it the diameter, is 0.
    const float strength = d->scriptIntensity && d->intensityScale
                               ? std::fabs(d->intensityScale->getValue() * d->scriptIntensity->getValue())
                               : 0.0f;
    // With an intensity of 1, a scale of 591.6 and a decay of 2: 0.5916 / 0.1479 is 4, its square
    // root 2 is the radius, and the diameter becomes 4.
    d->sphereDiameter->setValue(2.0f * std::pow(strength / 1000.0f / 0.1479f, 1.0f / decay));
}

void OxShaderLight::onSpotShaderFallOffChanged()
{
    // All four are needed here; if one is null, the ray length and its hidden state stay as they
    // are.
    if (!d->decay || !d->scriptIntensity || !d->intensityScale || !d->rayLength)
        return;
    const float decay = d->decay->getValue();
    // A computed length hides its slider. When decay drops to 0 the slider returns with the last
    // computed value.
    d->rayLength->setHidden(decay > 0.0f);
    // With an intensity of 1, a scale of 150 and a decay of 2: 150 / 0.015 is 10000, its square
    // root is 100, and the ray length becomes 1.
    if (decay > 0.0f)
        d->rayLength->setValue(std::pow(d->scriptIntensity->getValue() * d->intensityScale->getValue() / 0.015f, 1.0f / decay) /
                               100.0f);
}

void OxShaderLight::onVisibilityChanged()
{
    if (d->type != PointLight && d->type != SpotLight)
        return;
    OxBoolProperty* visibility = getVisibilityControl();
    // A light whose Illumination is 0 cannot be made visible: the control is switched straight
    // back. Should that change call this slot again, the nested call finds the control already off
    // and does not set it again.
    if (visibility->getBoolValue() && d->illumination && d->illumination->getValue() == 0)
        visibility->setBoolValue(false);
    // Read after the correction above, so it holds the final state.
    d->showing = visibility->getBoolValue();
    // Until createProperties() has finished, persistentDisplay is not touched here.
    if (d->displayInitialised)
        d->persistentDisplay = d->showing;
}
