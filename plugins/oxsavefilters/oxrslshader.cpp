/*
 * Keeps a shader's files, type, pass flags and the bindings that tie properties of its owner to
 * renderer tokens. An owner must be set first; the add methods then attach a property to it, or
 * reuse one it already has, and append a binding. The shader owns the bindings but not the
 * properties behind them. A definition file can run as a script that works on this object. Saving
 * writes each binding with its property as an indexed pointer; loading rebuilds empty bindings,
 * and setPointer() fills them in later.
 */
#include "oxrslshader.h"
#include "oxrslshaderprivate.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxelement.h"
#include "oxfileio.h"
#include "oxgeneralparam.h"
#include "oxinfile.h"
#include "oxmappableparam.h"
#include "oxmapparam.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxproperty.h"
#include "oxreaderror.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxshadersupportscript.h"
#include "oxshaderwarning.h"
#include "oxstringsections.h"
#include "oxtokenbuffer.h"
#include "oxundostacklock.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>
#include <QScopeGuard>

namespace {

// The parameter type picks the static cast, so getParamType() must agree with the object's real
// class. The result is null for a property that was destroyed or is still to arrive during a load.
OxProperty* bindingProperty(const OxShaderParam* binding)
{
    switch (binding->getParamType()) {
    case OxShaderParam::MappableParam:
        return static_cast<const OxMappableParam*>(binding)->getProperty();
    case OxShaderParam::MapParam:
        return static_cast<const OxMapParam*>(binding)->getProperty();
    default:
        return static_cast<const OxGeneralParam*>(binding)->getProperty();
    }
}

// The token a binding is found by: its token, or the map token of a map binding.
QString bindingToken(const OxShaderParam* binding)
{
    switch (binding->getParamType()) {
    case OxShaderParam::MappableParam:
        return static_cast<const OxMappableParam*>(binding)->getToken();
    case OxShaderParam::MapParam:
        return static_cast<const OxMapParam*>(binding)->getMapToken();
    default:
        return static_cast<const OxGeneralParam*>(binding)->getToken();
    }
}

// A general binding has no map token and gives an empty string.
QString bindingMapToken(const OxShaderParam* binding)
{
    switch (binding->getParamType()) {
    case OxShaderParam::MappableParam:
        return static_cast<const OxMappableParam*>(binding)->getMapToken();
    case OxShaderParam::MapParam:
        return static_cast<const OxMapParam*>(binding)->getMapToken();
    default:
        return QString();
    }
}

} // namespace

OxRSLShader::OxRSLShader() : OxBase(nullptr), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("rslshader"));
}

// Frees the bindings only; the properties they point to belong to the shader's owner.
OxRSLShader::~OxRSLShader()
{
    qDeleteAll(d->bindings);
}

// Accepts shader materials, lights and cameras, including classes derived from them, since
// inherits() searches the whole base chain. A refused call, null included, keeps the previous
// owner.
void OxRSLShader::setOwner(OxElement* owner)
{
    if (!owner) {
        oxShaderWarning(QStringLiteral("NULL pointer passed to OxRSLShader::setOwner()"));
        return;
    }
    if (!owner->inherits("OxShaderMaterial") && !owner->inherits("OxShaderLight") && !owner->inherits("OxShaderCamera")) {
        oxShaderWarning(QStringLiteral("Invalid type passed to OxRSLShader::setOwner()"));
        return;
    }
    d->owner = owner;
}

const QList<OxShaderParam*>& OxRSLShader::bindings() const
{
    return d->bindings;
}

void* OxRSLShader::getLightHandle() const
{
    return d->lightHandle;
}

bool OxRSLShader::setShaderType(OxRSLShader::ShaderType shaderType)
{
    // The range test relies on None being the first enumerator and Imager the last; loadSection()
    // uses the same bounds.
    if (shaderType < None || shaderType > Imager) {
        oxShaderWarning(QStringLiteral("Invalid shader type passed to OxRSLShader::setShaderType()"));
        return false;
    }
    d->type = shaderType;
    return true;
}

// Returns whether the shader file was found, not whether it was stored: any name that isn't empty
// is kept, exactly as given, and also sets the object's name.
bool OxRSLShader::setShaderFile(QString shaderFile)
{
    if (shaderFile.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty shader file name passed to OxRSLShader::setShaderFile()"));
        return false;
    }
    const OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    QString candidate = renderer ? renderer->getShaderFileName(shaderFile) : QString();
    // When the renderer finds no existing file, its extension is added to the given name: "wood"
    // with extension "ext" becomes "wood.ext". Without a renderer the name is tried unchanged.
    if (candidate.isEmpty() || !QFileInfo::exists(candidate))
        candidate = QStringLiteral("%1%2").arg(shaderFile,
                                               renderer ? QStringLiteral(".%1").arg(renderer->getShaderExtension()) : QString());
    d->shaderFile = shaderFile;
    setName(OxFileIO::getBaseFileName(candidate));
    return QFileInfo::exists(candidate);
}

// Refuses an empty name, a second definition without doOverride, and a shader without an owner.
// The last matters because the script's calls to the add methods would be refused without one.
bool OxRSLShader::setDefinitionFile(QString definitionFile, bool doOverride, bool runScript)
{
    if (definitionFile.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty definition file name passed to OxRSLShader::setDefinitionFile(), shader object "
                                       "can not be defined!"));
        return false;
    }
    if (!d->definitionFile.isEmpty() && !doOverride) {
        oxShaderWarning(QStringLiteral("Shader object already has definition in OxRSLShader::setDefinitionFile()!"));
        return false;
    }
    if (!d->owner) {
        oxShaderWarning(QStringLiteral("Shader object has no owner. An owner must be specified prior to calling "
                                       "OxRSLShader::setDefinitionFile()!"));
        return false;
    }
    // Stored before the script runs and kept if it fails, so another attempt needs doOverride.
    // With runScript false, the name is recorded and nothing is executed.
    d->definitionFile = definitionFile;
    if (!runScript)
        return true;
    // Declared before the script, so the lock outlives it and covers everything the script does.
    const OxUndoStackLock lock;
    OxShaderSupportScript script(this, QStringLiteral("Shader"));
    switch (script.runFile(definitionFile)) {
    case OxShaderSupportScript::Ran:
        return true;
    case OxShaderSupportScript::LoadFailed:
        oxShaderWarning(QStringLiteral("Error loading definition file in OxRSLShader::setDefinitionFile()."));
        break;
    case OxShaderSupportScript::ExecuteFailed:
        oxShaderWarning(QStringLiteral("Error executing definition file in OxRSLShader::setDefinitionFile()."));
        break;
    case OxShaderSupportScript::FileMissing:
        oxShaderWarning(QStringLiteral("Could not find file for Shader Definition: %1").arg(definitionFile));
        break;
    }
    return false;
}

bool OxRSLShader::setRenderTimeFile(QString renderTimeFile)
{
    // A refused file leaves the earlier render-time file in place.
    if (!OxShaderSupportScript::acceptsRenderTimeFile(renderTimeFile, "OxRSLShader"))
        return false;
    d->renderTimeFile = renderTimeFile;
    return true;
}

void OxRSLShader::setActiveInBeautyPass(bool yesNo)
{
    d->activeInBeautyPass = yesNo;
}

void OxRSLShader::setActiveInShadowPass(bool yesNo)
{
    d->activeInShadowPass = yesNo;
}

void OxRSLShader::setActiveInBakePass(bool yesNo)
{
    d->activeInBakePass = yesNo;
}

// Sets both flags at once: true turns the beauty pass off and the shadow pass on, and false does
// the reverse. Earlier values of the two flags are not restored.
void OxRSLShader::setOnlyInShadowPass(bool yesNo)
{
    d->activeInBeautyPass = !yesNo;
    d->activeInShadowPass = yesNo;
}

// Common path of the three add methods: it checks the arguments, finds or adds the property on the
// owner, then appends what makeBinding creates. The operation name is used only to word the
// warnings.
bool OxRSLShader::addBinding(OxProperty* prop, const QStringList& texts, const char* operation,
                             const std::function<OxShaderParam*(OxProperty*)>& makeBinding)
{
    // A property without an owner is handed over: when the shader's owner does
    // not take it (refused, or its own of that name is bound instead) it is
    // freed here, so what a script makes never leaks. Owned ones stay put.
    const auto freeUntaken = qScopeGuard([prop] {
        if (prop && !prop->parent())
            delete prop;
    });
    const QString name = QLatin1String(operation);
    if (!prop) {
        oxShaderWarning(QStringLiteral("NULL property passed to OxRSLShader::%1()").arg(name));
        return false;
    }
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            oxShaderWarning(QStringLiteral("Empty parameter name passed to OxRSLShader::%1()").arg(name));
            return false;
        }
    }
    if (!d->owner) {
        // The map form has always named the class in full here.
        const QString subject =
            name == QLatin1String("addMapProperty") ? QStringLiteral("RSLShader object") : QStringLiteral("Shader object");
        oxShaderWarning(QStringLiteral("%1 has no owner. An owner must be specified prior to adding properties via "
                                       "OxRSLShader::%2()!")
                            .arg(subject, name));
        return false;
    }
    OxProperty* bound = d->owner->findProperty(prop->getName());
    // Reuse demands the very same class, not a related one. The static casts in the callers'
    // makeBinding functions depend on this.
    if (bound && bound->className() != prop->className()) {
        oxShaderWarning(QStringLiteral("A property named \"%1\" already exists as a %2, for the %3; OxRSLShader::%4()")
                            .arg(prop->getName(), bound->className(), d->owner->className(), name));
        return false;
    }
    if (!bound) {
        // The owner's answer is a PropertyResult, and QMetaEnum turns it into the enumerator's
        // name for the warning.
        const int result = d->owner->addProperty(prop);
        if (result != OxElement::PropertyAdded) {
            const char* reason = QMetaEnum::fromType<OxElement::PropertyResult>().valueToKey(result);
            oxShaderWarning(QStringLiteral("An error occured in OxRSLShader::%1(); %2").arg(name, QLatin1String(reason)));
            return false;
        }
        bound = prop;
    }
    // Nothing stops a property from being bound again, so one property can serve several tokens,
    // each through its own binding.
    d->bindings.append(makeBinding(bound));
    return true;
}

bool OxRSLShader::addShaderProperty(OxProperty* prop, QString token)
{
    const auto make = [&](OxProperty* bound) { return new OxGeneralParam(bound, token); };
    if (!addBinding(prop, {token}, "addShaderProperty", make))
        return false;
    // Reads the property from the new binding instead of using prop, which may already have been
    // freed if the owner had its own property of that name.
    emit propertyAdded(bindingProperty(d->bindings.last()));
    emit propertyListChanged();
    return true;
}

bool OxRSLShader::addMappableProperty(OxNumericProperty* prop, QString token, QString mapToken)
{
    const auto make = [&](OxProperty* bound) {
        return new OxMappableParam(static_cast<OxNumericProperty*>(bound), token, mapToken);
    };
    // Both tokens go in the list to be checked, so neither may be empty.
    return addBinding(prop, {token, mapToken}, "addMappableProperty", make);
}

bool OxRSLShader::addMapProperty(OxNumericProperty* prop, QString mapToken)
{
    const auto make = [&](OxProperty* bound) { return new OxMapParam(static_cast<OxNumericProperty*>(bound), mapToken); };
    return addBinding(prop, {mapToken}, "addMapProperty", make);
}

// Expects a valid index. The binding is taken out and deleted before the signals go out, so
// connected slots already see the shorter list. The property itself is not deleted, and the signal
// carries null if it no longer exists.
void OxRSLShader::removeBinding(int index)
{
    OxShaderParam* binding = d->bindings.takeAt(index);
    OxProperty* property = bindingProperty(binding);
    d->bindings.removeAll(binding);
    delete binding;
    emit propertyRemoved(property);
    emit propertyListChanged();
}

// Removes only the first binding of the property, so one bound under two tokens stays bound under
// the second. The property remains with the owner.
bool OxRSLShader::removeProperty(OxProperty* prop)
{
    if (!prop) {
        oxShaderWarning(QStringLiteral("NULL property passed to OxRSLShader::removeProperty()"));
        return false;
    }
    for (int i = 0; i < d->bindings.size(); ++i) {
        if (bindingProperty(d->bindings[i]) == prop) {
            removeBinding(i);
            return true;
        }
    }
    return false;
}

bool OxRSLShader::removeProperty(QString name)
{
    if (name.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty string passed to OxRSLShader::removeProperty()"));
        return false;
    }
    for (int i = 0; i < d->bindings.size(); ++i) {
        const OxProperty* property = bindingProperty(d->bindings[i]);
        // The null test skips bindings whose property was destroyed, as they have no name to
        // compare.
        if (property && property->getName() == name) {
            removeBinding(i);
            return true;
        }
    }
    return false;
}

OxElement* OxRSLShader::getOwner() const
{
    return d->owner;
}

OxRSLShader::ShaderType OxRSLShader::getShaderType() const
{
    return d->type;
}

QString OxRSLShader::getShaderFile() const
{
    return d->shaderFile;
}

QString OxRSLShader::getDefinitionFile() const
{
    return d->definitionFile;
}

QString OxRSLShader::getRenderTimeFile() const
{
    return d->renderTimeFile;
}

bool OxRSLShader::isActiveInShadowPass() const
{
    return d->activeInShadowPass;
}

bool OxRSLShader::isActiveInBeautyPass() const
{
    return d->activeInBeautyPass;
}

bool OxRSLShader::isActiveInBakePass() const
{
    return d->activeInBakePass;
}

bool OxRSLShader::isOnlyInShadowPass() const
{
    return d->activeInShadowPass && !d->activeInBeautyPass;
}

// Counts bindings, so a property bound under two tokens counts twice.
int OxRSLShader::getNumProperties() const
{
    return d->bindings.size();
}

OxProperty* OxRSLShader::findProperty(QString name) const
{
    for (const OxShaderParam* binding : qAsConst(d->bindings)) {
        OxProperty* property = bindingProperty(binding);
        if (property && property->getName() == name)
            return property;
    }
    return nullptr;
}

// Matches either the main or the map token and keeps looking after a hit, so the last matching
// binding wins. The search by name above returns the first match instead.
OxProperty* OxRSLShader::findPropertyByToken(QString token) const
{
    OxProperty* found = nullptr;
    for (const OxShaderParam* binding : qAsConst(d->bindings))
        if (bindingToken(binding) == token || bindingMapToken(binding) == token)
            found = bindingProperty(binding);
    return found;
}

// For a map binding the result is its map token, as that is the only token it has.
QString OxRSLShader::findTokenByProperty(OxProperty* prop) const
{
    for (const OxShaderParam* binding : qAsConst(d->bindings))
        if (bindingProperty(binding) == prop)
            return bindingToken(binding);
    return QString();
}

QString OxRSLShader::findMapTokenByProperty(OxNumericProperty* prop) const
{
    // A property that cannot carry a map is answered at once, without a search.
    if (!prop || !prop->isMappable())
        return QString();
    for (const OxShaderParam* binding : qAsConst(d->bindings))
        if (bindingProperty(binding) == prop)
            return bindingMapToken(binding);
    return QString();
}

// Writes the base data first, then one section for the bindings and one for each remaining field.
// The parameter type goes ahead of the tokens because it tells loadBindings() how many strings
// follow: two for a mappable binding, one otherwise.
void OxRSLShader::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionBindings);
    file->writeInt(d->bindings.size());
    for (int i = 0; i < d->bindings.size(); ++i) {
        const OxShaderParam* binding = d->bindings[i];
        file->writeShort(binding->getParamType());
        switch (binding->getParamType()) {
        case OxShaderParam::MappableParam:
            file->writeString(bindingToken(binding));
            file->writeString(bindingMapToken(binding));
            break;
        case OxShaderParam::MapParam:
            file->writeString(bindingMapToken(binding));
            break;
        default:
            file->writeString(bindingToken(binding));
            break;
        }
        // The position in the list is stored with the pointer, and setPointer() uses it to find
        // the binding again. Loading must therefore append the bindings in the same order.
        file->writePointer(bindingProperty(binding), short(i));
    }
    file->endSection();
    file->writeIntSection(SectionType, d->type);
    file->writeStringSection(SectionShaderFile, d->shaderFile);
    file->writeStringSection(SectionDefinitionFile, d->definitionFile);
    file->writeStringSection(SectionRenderTimeFile, d->renderTimeFile);
    file->writeBoolSection(SectionShadowPass, d->activeInShadowPass);
    file->writeBoolSection(SectionBeautyPass, d->activeInBeautyPass);
    file->writeBoolSection(SectionBakePass, d->activeInBakePass);
    file->writePointerSection(SectionOwner, d->owner, 0);
}

// Bindings come back without their properties, which arrive through
// setPointer once the whole file is read.
void OxRSLShader::loadBindings(OxInFile* file)
{
    // Drops the bindings already present, so that indexes from the file count from zero.
    qDeleteAll(d->bindings);
    d->bindings.clear();
    // A count larger than the section holds runs into its end, which fails the load.
    const int count = file->readInt();
    for (int i = 0; i < count; ++i) {
        const short kind = file->readShort();
        if (kind == OxShaderParam::MappableParam) {
            // Read into a variable first because C++ leaves the order of argument evaluation open;
            // two reads inside the call could swap token and map token.
            const QString token = file->readString();
            d->bindings.append(new OxMappableParam(nullptr, token, file->readString()));
        } else if (kind == OxShaderParam::MapParam) {
            d->bindings.append(new OxMapParam(nullptr, file->readString()));
        } else {
            d->bindings.append(new OxGeneralParam(nullptr, file->readString()));
        }
        // A binding without a property makes the whole load fail by exception, unlike an invalid
        // shader type, which is only warned about.
        if (file->readPointer() != 0)
            throw OxReadError(QStringLiteral("A shader binding has no property"));
    }
}

// Tries the three file name sections first, then the shader's own ids, and leaves unknown ids to
// the base class. Each case reads its value even when it goes unused, so the section is consumed.
bool OxRSLShader::loadSection(OxInFile* file, short id)
{
    if (OxStringSections::read(file, id,
                               {{SectionShaderFile, &d->shaderFile},
                                {SectionDefinitionFile, &d->definitionFile},
                                {SectionRenderTimeFile, &d->renderTimeFile}}))
        return true;
    switch (id) {
    case SectionBindings:
        loadBindings(file);
        return true;
    case SectionType: {
        const int type = file->readInt();
        // Checked before the cast to the enum; a value out of range leaves the current type
        // unchanged.
        if (type >= None && type <= Imager)
            d->type = ShaderType(type);
        else
            oxShaderWarning(QStringLiteral("Invalid shader type %1 ignored in OxRSLShader::loadSection()").arg(type));
        return true;
    }
    case SectionShadowPass:
        d->activeInShadowPass = file->readBool();
        return true;
    // save() writes no section with this id. When one is read, it sets the beauty and shadow flags
    // together, and a later section for either flag overrides it.
    case SectionOnlyInShadowPass:
        setOnlyInShadowPass(file->readBool());
        return true;
    case SectionOwner:
        // The owner itself arrives through setPointer(), so the result is not needed here.
        file->readPointer();
        return true;
    case SectionBakePass:
        d->activeInBakePass = file->readBool();
        return true;
    case SectionBeautyPass:
        d->activeInBeautyPass = file->readBool();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

// Receives the objects behind the pointers that were read, told apart by section id. For bindings,
// index is the position save() stored with the pointer.
void OxRSLShader::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionOwner) {
        d->owner = OxAssertCast<OxElement>(object);
        return;
    }
    if (id != SectionBindings) {
        OxBase::setPointer(file, id, index, object);
        return;
    }
    // With three bindings the valid indexes are 0 to 2; others are reported and skipped, so the
    // list is never read out of bounds.
    if (index < 0 || index >= d->bindings.size()) {
        oxShaderWarning(QStringLiteral("Binding %1 of a shader does not exist; its property is ignored in "
                                       "OxRSLShader::setPointer()")
                            .arg(index));
        return;
    }
    OxShaderParam* binding = d->bindings[index];
    // Going through setProperty() of the real class also refreshes what depends on the property,
    // such as whether its value is a float or a colour.
    switch (binding->getParamType()) {
    case OxShaderParam::MappableParam:
        static_cast<OxMappableParam*>(binding)->setProperty(OxAssertCast<OxNumericProperty>(object));
        break;
    case OxShaderParam::MapParam:
        static_cast<OxMapParam*>(binding)->setProperty(OxAssertCast<OxNumericProperty>(object));
        break;
    default:
        static_cast<OxGeneralParam*>(binding)->setProperty(OxAssertCast<OxProperty>(object));
        break;
    }
}
