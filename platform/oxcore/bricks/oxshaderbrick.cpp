/*
 * Builds a brick from parameters and the properties behind them, links it to other bricks and
 * stores the whole. The add methods create a property, put it on the element, and pass the
 * parameter to appendParam(), which owns and announces it. Links join parameters, so walks through
 * the network go from a parameter to its partner and on to the partner's owner. Loading takes two
 * steps: the sections fill the parameters and a list of pending links, then setPointer() completes
 * each link with its far end.
 */
#include "oxshaderbrick.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultinparam.h"
#include "oxenumparam.h"
#include "oxenumproperty.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxinfile.h"
#include "oxintproperty.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxrenderer.h"
#include "oxsettings.h"
#include "oxshadermixerutility.h"
#include "oxshaderstring.h"
#include "oxstringproperty.h"
#include "oxundostacklock.h"
#include "oxvec3param.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <utility>

OxShaderBrick::OxShaderBrick(const QString& name, QObject* parent) : OxElement(name, parent) {}

OxShaderBrick::~OxShaderBrick()
{
    // Links reach into other bricks: undo them before the parameters go.
    for (OxBrickParam* param : qAsConst(m_params))
        param->removeAllConnections();
}

// The three class token methods ignore the index and answer for a brick without tokens: empty
// name, type Float, empty default.
QString OxShaderBrick::getClassTokenName(int index) const
{
    Q_UNUSED(index)
    return QString();
}

int OxShaderBrick::getClassTokenType(int index) const
{
    Q_UNUSED(index)
    return OxBrickParam::Float;
}

QString OxShaderBrick::getClassTokenDefaultValue(int index) const
{
    Q_UNUSED(index)
    return QString();
}

void OxShaderBrick::setGlobalBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    Q_UNUSED(set)
    Q_UNUSED(renderer)
}

// An object that casts no shadows is left out of the rays that compute them.
void OxShaderBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    const OxNode* node = renderer ? renderer->getCurrentNode() : nullptr;
    // Without a renderer or a current node the attribute is left alone, as it is for a node that
    // casts shadows.
    if (set && node && !node->castsShadow())
        set->setIntegerAttrib(QStringLiteral("visibility"), QStringLiteral("integer transmission"), 0);
}

OxShaderString* OxShaderBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                       int scope) const
{
    Q_UNUSED(varCallNames)
    Q_UNUSED(varArgNames)
    Q_UNUSED(scope)
    return nullptr;
}

// The common end of the methods that add a linkable parameter: the brick becomes the Qt parent,
// and the signal comes after the append, so a listener already finds the parameter in the list.
// The concrete type is returned, so callers need no cast.
template <class P> P* OxShaderBrick::appendParam(P* param)
{
    param->setParent(this);
    m_params.append(param);
    emit paramAdded();
    return param;
}

OxProperty* OxShaderBrick::addBrickProperty(OxProperty* property, const QString& path, const QString& label)
{
    QString name = property->getName();
    // The name is passed as a variable and written back because the check may change it; the
    // property can therefore end up with another name than the one asked for. Reach it through its
    // parameter rather than by the requested name.
    isPropertyNameUnique(name, true);
    property->setName(name);
    property->setLabel(label);
    property->setPath(path);
    addProperty(property);
    return property;
}

// The property already carries its name, so `propertyName` is not read here. The undo lock lasts
// until the method returns and covers both the property's arrival on the element and the
// paramAdded signal.
OxPropertyParam* OxShaderBrick::appendPropertyParam(const QString& path, const QString& name, const QString& label,
                                                    const QString& propertyName, int type, OxProperty* property)
{
    Q_UNUSED(propertyName)
    OxUndoStackLock lock;
    auto* param = new OxPropertyParam(type, name, label);
    param->addParamProperty(addBrickProperty(property, path, label));
    return appendParam(param);
}

namespace {

// An animatable number property of that range, default and value.
template <class Property, class Value>
Property* rangedProperty(const QString& name, Value value, Value defaultValue, Value min, Value max, bool clamped)
{
    auto* property = new Property(name, true);
    // Range and clamping are set first, so that the default and the value meet the final limits
    // when they are assigned.
    property->setMinMax(min, max);
    property->setIsClamped(clamped);
    property->setDefaultValue(defaultValue);
    property->setValue(value);
    return property;
}

// An enum property of those items, default and value.
OxEnumProperty* enumProperty(const QString& name, const QStringList& items, int value, int defaultValue)
{
    auto* property = new OxEnumProperty(name);
    // The items go in before the default and the value, which choose among them.
    for (const QString& item : items)
        property->addItem(item);
    property->setDefaultValue(defaultValue);
    property->setValue(value);
    return property;
}

} // namespace

OxPropertyParam* OxShaderBrick::addFloatParameter(const QString& path, const QString& name, const QString& label,
                                                  const QString& propertyName, float value, float defaultValue, float min,
                                                  float max, bool clamped, const QString& unused)
{
    Q_UNUSED(unused)
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::Float,
                               rangedProperty<OxFloatProperty>(propertyName, value, defaultValue, min, max, clamped));
}

// The property holds whole numbers, but the parameter is a Float, as it is for the bool and enum
// properties below; its literal is written as a Float.
OxPropertyParam* OxShaderBrick::addIntParameter(const QString& path, const QString& name, const QString& label,
                                                const QString& propertyName, int value, int defaultValue, int min, int max,
                                                bool clamped, const QString& unused)
{
    Q_UNUSED(unused)
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::Float,
                               rangedProperty<OxIntProperty>(propertyName, value, defaultValue, min, max, clamped));
}

OxPropertyParam* OxShaderBrick::addColorParameter(const QString& path, const QString& name, const QString& label,
                                                  const QString& propertyName, const QColor& color, const QString& mapVariable)
{
    auto* property = new OxColorProperty(propertyName, true, false, color.rgba());
    property->setDefaultValue(color.rgba());
    // Only a colour with a map variable can take a texture; the same name makes hasMapArgument()
    // true, so the property and the parameter agree on whether there is a map.
    property->setIsMappable(!mapVariable.isEmpty());
    OxPropertyParam* param = appendPropertyParam(path, name, label, propertyName, OxBrickParam::Color, property);
    param->setMapVariable(mapVariable);
    return param;
}

OxPropertyParam* OxShaderBrick::addBoolParameter(const QString& path, const QString& name, const QString& label,
                                                 const QString& propertyName, bool value, bool defaultValue)
{
    auto* property = new OxBoolProperty(propertyName, true, false, value);
    property->setDefaultValue(defaultValue ? 1 : 0);
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::Float, property);
}

// Here the property's own value reaches the code as a Float. addEnumParameter() differs: it uses
// the value to pick a piece of code from a list.
OxPropertyParam* OxShaderBrick::addEnumPropertyParameter(const QString& path, const QString& name, const QString& label,
                                                         const QString& propertyName, const QStringList& items, int value,
                                                         int defaultValue)
{
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::Float,
                               enumProperty(propertyName, items, value, defaultValue));
}

OxPropertyParam* OxShaderBrick::addStringParameter(const QString& path, const QString& name, const QString& label,
                                                   const QString& propertyName, const QString& value, const QString& unused)
{
    Q_UNUSED(unused)
    auto* property = new OxStringProperty(propertyName);
    // A string has one starting text, which serves as both default and value.
    property->setDefaultValue(value);
    property->setValue(value);
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::String, property);
}

OxPropertyParam* OxShaderBrick::addFileParameter(const QString& path, const QString& name, const QString& label,
                                                 const QString& propertyName, const QString& filter, int mode,
                                                 const QString& unused1, const QString& unused2)
{
    Q_UNUSED(unused1)
    Q_UNUSED(unused2)
    auto* property = new OxFileProperty(propertyName);
    property->setFilter(filter);
    property->setType(mode);
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::String, property);
}

OxPropertyParam* OxShaderBrick::addImageParameter(const QString& path, const QString& name, const QString& label,
                                                  const QString& propertyName, OxTexture* image)
{
    auto* property = new OxImageProperty(propertyName);
    property->setValue(image);
    return appendPropertyParam(path, name, label, propertyName, OxBrickParam::String, property);
}

// The name "Pos" with the label "Position" asks for the properties PosX, PosY and PosZ, labelled
// "Position X" and so on. They must be added in this order, because the position in the
// parameter's list decides which component each one supplies.
OxVec3Param* OxShaderBrick::addVec3Parameter(const QString& path, int type, const QString& name, const QString& label,
                                             const QVector3D& value, const QVector3D& defaultValue)
{
    OxUndoStackLock lock;
    auto* param = new OxVec3Param(type, name, label);
    const QString axes[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    for (int i = 0; i < 3; ++i) {
        auto* property = new OxFloatProperty(name + axes[i], true);
        property->setDefaultValue(defaultValue[i]);
        property->setValue(value[i]);
        param->addParamProperty(addBrickProperty(property, path, label + QLatin1Char(' ') + axes[i]));
    }
    return appendParam(param);
}

// A matrix has no property to edit, so the path is not used; when unlinked, the expression goes
// into the code as it stands.
OxDefaultInParam* OxShaderBrick::addMatrixParameter(const QString& path, const QString& name, const QString& label)
{
    Q_UNUSED(path)
    return addDefaultInParameter(OxBrickParam::Matrix, name, label, QStringLiteral("matrix \"current\" 1"));
}

// `items` and `values` run in parallel: the value 1 shows items[1] and writes values[1]. Keep both
// lists the same length and in the same order.
OxEnumParam* OxShaderBrick::addEnumParameter(const QString& path, const QString& name, const QString& label,
                                             const QStringList& items, const QStringList& values, int type, int value,
                                             int defaultValue)
{
    OxUndoStackLock lock;
    auto* param = new OxEnumParam(type, name, label, values);
    param->addParamProperty(addBrickProperty(enumProperty(name, items, value, defaultValue), path, label));
    return appendParam(param);
}

OxDefaultInParam* OxShaderBrick::addDefaultInParameter(int type, const QString& name, const QString& label,
                                                       const QString& expression)
{
    return appendParam(new OxDefaultInParam(type, name, label, expression));
}

OxOutParam* OxShaderBrick::addOutParameter(int type, const QString& name, const QString& label, bool isOutputVariable)
{
    return appendParam(new OxOutParam(type, name, label, isOutputVariable));
}

// Scoped parameters are variables the brick offers to code inside one of its scopes. They stay out
// of m_params, so they are neither saved nor announced by paramAdded, and they cannot be linked. A
// negative scope offers the variable to every scope.
OxBrickParam* OxShaderBrick::addScopedParam(int type, const QString& name, int scope)
{
    auto* param = new OxBrickParam(type, name, name);
    param->setParent(this);
    param->setScope(scope);
    param->setConnectable(false);
    m_scopedParams.append(param);
    return param;
}

OxBrickParam* OxShaderBrick::findParameterByArg(const QString& argName) const
{
    // An unknown name gives index -1, for which value() returns null.
    return m_params.value(findParameterIndexByArg(argName));
}

// When two parameters share a name, the first one is found.
int OxShaderBrick::findParameterIndexByArg(const QString& argName) const
{
    for (int i = 0; i < m_params.size(); ++i)
        if (m_params[i]->getArgName() == argName)
            return i;
    return -1;
}

bool OxShaderBrick::insertParameter(OxBrickParam* param, int index)
{
    if (!param || m_params.contains(param))
        return false;
    param->setParent(this);
    // The index is clamped rather than refused: with three parameters, 9 appends at position 3 and
    // -1 inserts at 0.
    m_params.insert(qBound(0, index, m_params.size()), param);
    emit paramAdded();
    return true;
}

bool OxShaderBrick::changeParamIndex(OxBrickParam* param, int index)
{
    // A parameter of another brick has index -1 here, which the overload below refuses.
    return changeParamIndex(m_params.indexOf(param), index);
}

bool OxShaderBrick::changeParamIndex(int from, int to)
{
    if (from < 0 || from >= m_params.size() || to < 0 || to >= m_params.size())
        return false;
    // `to` is the final position: moving 0 to 2 turns A, B, C into B, C, A.
    m_params.move(from, to);
    emit invalidateFiles();
    return true;
}

// The order matters: links are undone and properties removed while the parameter still exists to
// name them. By the time paramRemoved is emitted the object is gone, so listeners must not use a
// pointer they kept. Null or a parameter not in the list returns false.
bool OxShaderBrick::deleteParam(OxBrickParam* param)
{
    if (!m_params.removeOne(param))
        return false;
    param->removeAllConnections();
    if (auto* propertyParam = qobject_cast<OxPropertyParam*>(param))
        for (int i = 0; i < propertyParam->getNumParamProperties(); ++i)
            removeProperty(propertyParam->getParamProperty(i));
    delete param;
    emit paramRemoved();
    return true;
}

bool OxShaderBrick::deleteParam(int index)
{
    // An index out of range becomes null, which the overload above refuses.
    return deleteParam(m_params.value(index));
}

bool OxShaderBrick::addConnection(int index, OxShaderBrick* other, int otherIndex)
{
    OxBrickParam* mine = getParameter(index);
    OxBrickParam* theirs = other ? other->getParameter(otherIndex) : nullptr;
    // A missing parameter on this side fails at once; a missing far end is passed on as null, and
    // the result is then that of the parameter's own addConnection().
    return mine && mine->addConnection(theirs);
}

// Appends to `list` without clearing it and adds no brick twice. Upstream follows inputs to the
// bricks that feed them, otherwise outputs to their consumers. If A feeds B and B feeds C, asking
// C upstream gives B, and with `recursive` B and then A, nearest first.
void OxShaderBrick::getBrickList(bool recursive, bool includeSelf, bool upstream, QList<OxShaderBrick*>& list)
{
    if (includeSelf && !list.contains(this))
        list.append(this);
    // A worklist instead of recursion: networks read from files may be deep.
    QList<OxShaderBrick*> pending{this};
    QSet<OxShaderBrick*> visited{this};
    while (!pending.isEmpty()) {
        const OxShaderBrick* brick = pending.takeFirst();
        for (const OxBrickParam* param : brick->m_params) {
            if (param->isInput() != upstream)
                continue;
            for (int c = 0; c < param->getNumConnections(); ++c) {
                OxShaderBrick* neighbour = param->getConnectedParam(c)->getOwnerBrick();
                // A loop leading back here does not add this brick; only `includeSelf` does.
                if (!neighbour || neighbour == this)
                    continue;
                if (!list.contains(neighbour))
                    list.append(neighbour);
                // `visited` is kept apart from `list` because the caller may pass a list that
                // already holds some bricks; those must still be walked to reach what lies behind
                // them.
                if (recursive && !visited.contains(neighbour)) {
                    visited.insert(neighbour);
                    pending.append(neighbour);
                }
            }
        }
    }
}

namespace {

void appendScopedVariables(const OxShaderBrick& brick, int scope, QStringList& names, QList<int>& types)
{
    for (const OxBrickParam* param : brick.getScopedParams()) {
        // A variable with a negative scope belongs to every scope, so asking for scope 1 yields
        // those of scope 1 and those below 0.
        if (param->getScope() == scope || param->getScope() < 0) {
            names << param->getArgName();
            types << param->getType();
        }
    }
}

// The variables that the scoped bricks downstream of `brick` offer to the
// scopes the network enters them by; each brick is walked once.
void appendEnclosingVariables(const OxShaderBrick& brick, QSet<const OxShaderBrick*>& walked, QStringList& names,
                              QList<int>& types)
{
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* output = brick.getParameter(i);
        if (!output->isOutput())
            continue;
        for (int c = 0; c < output->getNumConnections(); ++c) {
            const OxBrickParam* input = output->getConnectedParam(c);
            const OxShaderBrick* consumer = input->getOwnerBrick();
            if (!consumer)
                continue;
            // Checked for each link, before the test for walked bricks: one consumer can be
            // entered through inputs of different scopes, and each of them brings its own
            // variables.
            if (consumer->isScopedBrick() && input->getScope() >= 0)
                appendScopedVariables(*consumer, input->getScope(), names, types);
            // Marking the consumer before the descent also ends the walk when the network contains
            // a loop.
            if (!walked.contains(consumer)) {
                walked.insert(consumer);
                appendEnclosingVariables(*consumer, walked, names, types);
            }
        }
    }
}

} // namespace

// Appends the variables usable in the given scope, from the widest to the nearest: the standard
// ones, those of enclosing scoped bricks, then this brick's own. names[i] always has the type
// types[i], so both lists must be in step on entry.
void OxShaderBrick::getFullScopedVariableLists(QStringList& names, QList<int>& types, int scope) const
{
    getAllDefaultScopedParams(names, types);
    // Declared by the compiler when a brick of the network asks for them.
    names << QStringLiteral("dPds") << QStringLiteral("dPdsM");
    types << OxBrickParam::Vector << OxBrickParam::Float;
    // Starting with this brick keeps a loop back to it from walking its outputs again.
    QSet<const OxShaderBrick*> walked = {this};
    appendEnclosingVariables(*this, walked, names, types);
    appendScopedVariables(*this, scope, names, types);
}

void OxShaderBrick::getAllDefaultScopedParams(QStringList& names, QList<int>& types)
{
    static const std::pair<const char*, int> variables[] = {
        {"P", OxBrickParam::Point},     {"N", OxBrickParam::Normal},   {"Ng", OxBrickParam::Normal},
        {"Nn", OxBrickParam::Normal},   {"Nf", OxBrickParam::Normal},  {"I", OxBrickParam::Vector},
        {"In", OxBrickParam::Vector},   {"V", OxBrickParam::Vector},   {"E", OxBrickParam::Point},
        {"Cs", OxBrickParam::Color},    {"Os", OxBrickParam::Color},   {"s", OxBrickParam::Float},
        {"t", OxBrickParam::Float},     {"u", OxBrickParam::Float},    {"v", OxBrickParam::Float},
        {"du", OxBrickParam::Float},    {"dv", OxBrickParam::Float},   {"dPdu", OxBrickParam::Vector},
        {"dPdv", OxBrickParam::Vector}, {"time", OxBrickParam::Float},
    };
    for (const auto& [name, type] : variables) {
        names << QLatin1String(name);
        types << type;
    }
}

QString OxShaderBrick::getVarName(const QString& argName, const QStringList& varCallNames, const QStringList& varArgNames)
{
    // With the argument names a, b and the call names x, y, asking for b gives y. An unknown name
    // has index -1 and gives an empty string.
    return varCallNames.value(varArgNames.indexOf(argName));
}

QString OxShaderBrick::getNewToken() const
{
    return OxShaderMixerUtility::getNewToken();
}

void OxShaderBrick::setBrickID(int id)
{
    if (id == m_id)
        return;
    const int old = m_id;
    m_id = id;
    // The signal carries the old id because the brick already answers with the new one; whoever
    // keys bricks by id needs the old key to find its entry. Setting the same id again emits
    // nothing.
    emit brickIDChanged(old);
}

void OxShaderBrick::getAttributes(OxSettings* settings)
{
    if (!settings)
        return;
    OxElement::getAttributes(settings);
    // The brick's free settings travel as a subtree of their own, so their keys cannot collide
    // with the element's attributes.
    OxSettings brickSettings;
    brickSettings.setFromVariantMap(m_settings);
    settings->setSettingsValue(QStringLiteral("BrickSettings"), brickSettings);
}

OxElement* OxShaderBrick::setAttributes(const OxSettings* settings)
{
    OxElement::setAttributes(settings);
    // A tree without the entry leaves the current settings as they are; one that has it replaces
    // them whole, without merging.
    if (const OxSettings* brickSettings = settings ? settings->getSettingsValue(QStringLiteral("BrickSettings")) : nullptr)
        m_settings = brickSettings->toVariantMap();
    return this;
}

// Of the brick's own data only the settings map is copied here; parameters and links stay those of
// this brick.
void OxShaderBrick::copyFrom(const OxElement* other)
{
    OxElement::copyFrom(other);
    if (const auto* brick = qobject_cast<const OxShaderBrick*>(other))
        m_settings = brick->m_settings;
}

void OxShaderBrick::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionParams);
    for (OxBrickParam* param : qAsConst(m_params))
        file->writeObject(param);
    file->endSection();
    // Links are stored once, from the input's side.
    const bool byIndex = writeConnectionsAsIndexes();
    file->startSection(SectionConnections);
    short link = 0;
    for (int i = 0; i < m_params.size(); ++i) {
        const OxBrickParam* param = m_params[i];
        if (!param->isInput())
            continue;
        for (int c = 0; c < param->getNumConnections(); ++c) {
            const OxBrickParam* source = param->getConnectedParam(c);
            const OxShaderBrick* owner = source->getOwnerBrick();
            file->writeShort(short(i));
            file->writeShort(byIndex && owner ? short(owner->findParameterIndex(source)) : short(-1));
            // The number runs on through all inputs and equals the link's place in the section;
            // setPointer() relies on it to find the matching entry.
            file->writePointer(byIndex && owner ? static_cast<const OxBase*>(owner) : source, link++);
        }
    }
    file->endSection();
    QByteArray settings;
    QDataStream stream(&settings, QIODevice::WriteOnly);
    stream << m_settings;
    file->writeByteArraySection(SectionSettings, settings);
    file->writeIntSection(SectionID, m_id);
}

void OxShaderBrick::startLoad(OxInFile* file)
{
    OxElement::startLoad(file);
    // Link numbers count from 0 for each load, so entries left from an earlier one would shift
    // them.
    m_pendingLinks.clear();
}

bool OxShaderBrick::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionParams:
        readParams(file);
        return true;
    case SectionConnections:
        readConnections(file);
        return true;
    case SectionSettings: {
        QDataStream stream(file->readByteArray());
        // Read into a local map first, so damaged data throws before the brick's settings are
        // touched.
        QVariantMap settings;
        stream >> settings;
        if (stream.status() != QDataStream::Ok)
            throw OxReadError(tr("the settings of brick \"%1\" are damaged").arg(getName()));
        m_settings = settings;
        return true;
    }
    case SectionID:
        // Set directly, so loading an id does not emit brickIDChanged.
        m_id = file->readInt();
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}

// Stored parameters are loaded into those the constructor made, in order;
// the file's list replaces the made one where they differ.
void OxShaderBrick::readParams(OxInFile* file)
{
    int index = 0;
    while (!file->atSectionEnd()) {
        OxBrickParam* existing = m_params.value(index);
        // The result may be the existing parameter, filled from the file, or another object; the
        // comparison below tells them apart.
        OxBase* loaded = file->readObject(existing);
        auto* param = qobject_cast<OxBrickParam*>(loaded);
        if (!param) {
            delete loaded;
            throw OxReadError(tr("brick \"%1\" holds something that is not a parameter").arg(getName()));
        }
        if (param != existing) {
            param->setParent(this);
            if (existing) {
                // The links must move before the old parameter is deleted, or they would be lost
                // with it.
                existing->moveConnectionsToParam(param);
                m_params[index] = param;
                delete existing;
            } else {
                m_params.append(param);
            }
        }
        ++index;
    }
    // A file listing three parameters for a brick built with five removes index 4, then 3; going
    // from the end keeps the remaining indexes valid.
    while (m_params.size() > index)
        deleteParam(m_params.size() - 1);
}

void OxShaderBrick::readConnections(OxInFile* file)
{
    for (;;) {
        if (file->atSectionEnd())
            return;
        PendingLink link;
        link.param = file->readShort();
        link.farIndex = file->readShort();
        // Listed before its pointer is read, so the entry exists whenever setPointer() asks for
        // it.
        m_pendingLinks.append(link);
        if (file->readPointer() != 0)
            throw OxReadError(tr("a link of brick \"%1\" is cut short").arg(getName()));
    }
}

int OxShaderBrick::finishLoad(OxInFile* file)
{
    return OxElement::finishLoad(file);
}

void OxShaderBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionConnections) {
        OxElement::setPointer(file, id, index, object);
        return;
    }
    // The numbers come from the file and are checked before use; this one must name an entry read
    // by readConnections().
    if (index < 0 || index >= m_pendingLinks.size())
        throw OxReadError(tr("brick \"%1\" has a link it never listed").arg(getName()));
    const PendingLink link = m_pendingLinks[index];
    OxBrickParam* mine = getParameter(link.param);
    if (!mine)
        throw OxReadError(tr("a link of brick \"%1\" names a missing parameter").arg(getName()));
    OxBrickParam* source = nullptr;
    // A negative index marks a pointer straight to the parameter; otherwise the object is the
    // owning brick and the index selects the parameter, which must exist by then.
    if (link.farIndex < 0) {
        source = OxAssertCast<OxBrickParam>(object);
    } else if (OxShaderBrick* brick = OxAssertCast<OxShaderBrick>(object)) {
        source = brick->getParameter(link.farIndex);
        if (!source)
            throw OxReadError(tr("a link of brick \"%1\" names a missing parameter").arg(getName()));
    }
    // A far end that comes back as null simply makes no link. The link is made directly, without
    // going through addConnection().
    if (source)
        mine->linkUnchecked(source);
}
