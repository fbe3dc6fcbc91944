/*
 * Keeps a list of constants and shader variables in step with the brick's links and turns the item
 * on show into one assignment. A link change runs doConnectionsChanged, which refills the list and
 * looks the stored name up in it; a pick runs valueChanged, which stores the new name and retypes
 * the output. Files, presets and copies carry the stored name, whereas shader code follows the
 * item on show.
 */
#include "oxvariablebrick.h"

#include "oxassertcast.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxsettings.h"
#include "oxshaderstring.h"
#include "oxundostack.h"
#include "oxundostacklock.h"

OxVariableBrick::OxVariableBrick() : OxDescribedBrick({"Variable", "Math/"})
{
    OxUndoStackLock lock;
    m_variableOut = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m_choice.addSelector(*this);
    watchSelector();
    connect(this, &OxShaderBrick::connectionsChanged, this, &OxVariableBrick::doConnectionsChanged);
    // The selector starts without items, so the first list is built here instead of waiting for a
    // link change.
    doConnectionsChanged();
}

// The framework's destructor unlinks the parameters after this part is gone:
// no rebuild may run then.
OxVariableBrick::~OxVariableBrick()
{
    disconnect(this, &OxShaderBrick::connectionsChanged, this, &OxVariableBrick::doConnectionsChanged);
}

void OxVariableBrick::watchSelector()
{
    // A selector coming from setPointer may be the one already watched; the unique connection
    // keeps valueChanged from running twice per change.
    connect(m_choice.selector(), &OxProperty::currentValueChanged, this, &OxVariableBrick::valueChanged, Qt::UniqueConnection);
}

bool OxVariableBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    m_choice.load(file);
    return true;
}

void OxVariableBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers)
        return OxShaderBrick::setPointer(file, id, index, object);
    if (index == 0) {
        m_variableOut = OxAssertCast<OxOutParam>(object);
    } else if (index == 1 && m_choice.setSelector(object)) {
        watchSelector();
    }
}

void OxVariableBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    // The name goes first because load reads a string and then passes over the pointers; indices 0
    // and 1 are the ones setPointer tells apart.
    m_choice.saveName(file);
    file->writePointer(m_variableOut, 0);
    file->writePointer(m_choice.selector(), 1);
    file->endSection();
}

OxElement* OxVariableBrick::setAttributes(const OxSettings* settings)
{
    OxShaderBrick::setAttributes(settings);
    if (settings)
        m_choice.setSelectedName(settings->getStringValue(QStringLiteral("LastSelected"), m_choice.selectedName()));
    return this;
}

void OxVariableBrick::getAttributes(OxSettings* settings)
{
    OxShaderBrick::getAttributes(settings);
    if (settings)
        settings->setStringValue(QStringLiteral("LastSelected"), m_choice.selectedName());
}

void OxVariableBrick::copyFrom(const OxElement* other)
{
    OxShaderBrick::copyFrom(other);
    if (const auto* variable = qobject_cast<const OxVariableBrick*>(other))
        m_choice.setSelectedName(variable->m_choice.selectedName());
}

void OxVariableBrick::valueChanged()
{
    // A rebuild passes through item 0; taking that for a pick would replace the stored name with
    // "1".
    if (m_rebuilding || !m_choice.selector())
        return;
    m_choice.setSelectedName(m_choice.currentName());
    if (m_variableOut)
        m_variableOut->setParamType(m_choice.currentType());
}

OxEnumProperty* OxVariableBrick::getVariableSelectorProperty() const
{
    return m_choice.selector();
}

void OxVariableBrick::doConnectionsChanged()
{
    // Without an undo stack there is no application to rebuild for; the flag
    // is cleared all the same so that later choices are not ignored.
    if (!oxUndoStack || !m_choice.selector())
        return;
    m_rebuilding = true;
    QStringList names;
    QList<int> types;
    getFullScopedVariableLists(names, types, -1);
    // Prepending turns the order round: the list begins 1, 0, PI, PI/2, and the variables start at
    // index 4.
    for (const char* constant : {"PI/2", "PI", "0", "1"}) {
        names.prepend(QLatin1String(constant));
        types.prepend(OxBrickParam::Float);
    }
    OxUndoStackLock lock;
    // A stored name that is not listed gives 0: the output becomes the float 1 for the time being,
    // while the name stays stored for a later rebuild.
    const int chosen = m_choice.fill(names, types);
    m_choice.selector()->setValue(0);
    m_choice.selector()->setValue(chosen);
    // valueChanged returns early for the two values set above, so the output's type is set here.
    if (m_variableOut)
        m_variableOut->setParamType(m_choice.typeAt(chosen));
    m_rebuilding = false;
}

bool OxVariableBrick::getNeedsTangentSpaceParams() const
{
    const OxEnumProperty* selector = m_choice.selector();
    if (!selector || selector->getNumItems() < 1)
        return false;
    // This goes by the item on show: a stored "dPds" that is not listed shows as "1" and asks for
    // nothing.
    const QString name = selector->getStringValue();
    return name == QLatin1String("dPds") || name == QLatin1String("dPdsM");
}

void OxVariableBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    Q_UNUSED(renderer)
    if (!getNeedsTangentSpaceParams() || !set || !set->getRoot())
        return;
    if (auto* material = qobject_cast<OxBrickMaterial*>(set->getRoot()->getElementParent()))
        material->setNeedsTangentSpaceParams(true);
}

OxShaderString* OxVariableBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString name = m_choice.currentName();
    const QString value = OxVariableChoice::isCodeName(name) ? name : QStringLiteral("0");
    return new OxShaderString(
        QStringLiteral("%1 = %2;").arg(getVarName(QStringLiteral("out"), varCallNames, varArgNames), value));
}
