/*
 * Copies its input to its output, where the input's default expression is the shader variable
 * chosen in a selector. A change of the selector runs valueChanged(), which gives both parameters
 * the variable's type and label. The chosen name is kept with the section and the attributes, and
 * finishLoad() and setAttributes() find the selector's item again by that name.
 */
#include "oxdefaultinvarible.h"

#include "oxassertcast.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxsettings.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDefaultInVarible::OxDefaultInVarible() : OxDescribedBrick({"Fixed Variable", "Constructed/Helpers"})
{
    OxUndoStackLock lock;
    m_variableOut = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m_choice.addSelector(*this);
    m_valueIn = addDefaultInParameter(OxBrickParam::Float, QStringLiteral("in"), tr("Value"), QStringLiteral("alpha"));
    QStringList names;
    QList<int> types;
    getAllDefaultScopedParams(names, types);
    m_choice.fill(names, types);
    // Connected before the value is set, so that the change to item 1 runs valueChanged() and
    // gives the two parameters made above their type and label.
    watchSelector();
    m_choice.selector()->setValue(1);
}

void OxDefaultInVarible::watchSelector()
{
    connect(m_choice.selector(), &OxProperty::currentValueChanged, this, &OxDefaultInVarible::valueChanged, Qt::UniqueConnection);
}

bool OxDefaultInVarible::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    m_choice.load(file);
    return true;
}

int OxDefaultInVarible::finishLoad(OxInFile* file)
{
    // Selecting by name keeps the choice right even if the variable's position in the list
    // differs. A name that is not in the list leaves the selector as it stands.
    setValueWithString(m_choice.selectedName());
    return OxShaderBrick::finishLoad(file);
}

void OxDefaultInVarible::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers)
        return OxShaderBrick::setPointer(file, id, index, object);
    // The indices match those save() writes: 0 the output, 1 the selector, 2 the input. The
    // selector is watched only if m_choice accepts the object.
    if (index == 0)
        m_variableOut = OxAssertCast<OxOutParam>(object);
    else if (index == 1 && m_choice.setSelector(object))
        watchSelector();
    else if (index == 2)
        m_valueIn = OxAssertCast<OxDefaultInParam>(object);
}

void OxDefaultInVarible::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    file->startSection(SectionMembers);
    // The name goes ahead of the pointers; m_choice.load() takes it up when loadSection() meets
    // this section.
    m_choice.saveName(file);
    file->writePointer(m_variableOut, 0);
    file->writePointer(m_choice.selector(), 1);
    file->writePointer(m_valueIn, 2);
    file->endSection();
}

OxElement* OxDefaultInVarible::setAttributes(const OxSettings* settings)
{
    OxShaderBrick::setAttributes(settings);
    if (settings)
        m_choice.setSelectedName(settings->getStringValue(QStringLiteral("VarValue"), m_choice.selectedName()));
    // Runs without settings too, and then selects the name already held.
    setValueWithString(m_choice.selectedName());
    return this;
}

void OxDefaultInVarible::getAttributes(OxSettings* settings)
{
    OxShaderBrick::getAttributes(settings);
    if (settings)
        settings->setStringValue(QStringLiteral("VarValue"), m_choice.selectedName());
}

void OxDefaultInVarible::valueChanged()
{
    const QString name = m_choice.currentName();
    const int type = m_choice.currentType();
    // Recorded on each change, because saving and the attributes take the selected name from here.
    m_choice.setSelectedName(name);
    if (m_valueIn) {
        // A name read from a file that is no variable never reaches the shader.
        m_valueIn->setDefaultExpression(OxVariableChoice::isCodeName(name) ? name : QStringLiteral("0"));
        // The label shows the chosen name even when the default expression has fallen back to 0.
        m_valueIn->setLabel(name);
        m_valueIn->setParamType(type);
    }
    if (m_variableOut) {
        // The output follows the input's type, since the emitted statement is a plain assignment
        // between the two.
        m_variableOut->setParamType(type);
        m_variableOut->setLabel(name);
    }
    emit invalidateFiles();
}

OxEnumProperty* OxDefaultInVarible::getVariableSelectorProperty() const
{
    return m_choice.selector();
}

bool OxDefaultInVarible::setValueWithString(QString globalvar)
{
    OxEnumProperty* selector = m_choice.selector();
    if (!selector)
        return false;
    for (int i = 0; i < selector->getNumItems(); ++i) {
        if (selector->getItem(i) == globalvar) {
            // If this changes the value, the connection runs valueChanged(), so callers need not
            // update the parameters themselves.
            selector->setValue(i);
            return true;
        }
    }
    return false;
}

// The chosen variable is not written here: it comes in as the default expression of "in", which is
// why a link to that input can take its place.
OxShaderString* OxDefaultInVarible::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("%1 = %2;")
                                  .arg(getVarName(QStringLiteral("out"), varCallNames, varArgNames),
                                       getVarName(QStringLiteral("in"), varCallNames, varArgNames)));
}
