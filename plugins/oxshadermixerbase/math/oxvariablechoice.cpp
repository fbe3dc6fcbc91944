/*
 * Fills the selector and a list of types side by side, so that an item's index also finds its
 * type. The owning brick has to add or adopt a selector before it calls fill, which uses it
 * unchecked.
 */
#include "oxvariablechoice.h"

#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderbrick.h"
#include "oxtypedinputs.h"

#include <QRegularExpression>

OxEnumProperty* OxVariableChoice::addSelector(OxShaderBrick& brick)
{
    m_selector = new OxEnumProperty(QStringLiteral("VariableName"), false, false);
    m_selector->setCanAnimate(false);
    m_selector->setLabel(QObject::tr("Variable"));
    brick.addProperty(m_selector);
    return m_selector;
}

OxEnumProperty* OxVariableChoice::setSelector(OxBase* object)
{
    m_selector = OxAssertCast<OxEnumProperty>(object);
    return m_selector;
}

int OxVariableChoice::fill(const QStringList& names, const QList<int>& types)
{
    m_selector->removeAllItems();
    m_types.removeAll();
    int chosen = 0;
    for (int i = 0; i < names.size(); ++i) {
        m_selector->addItem(names[i], -1);
        // The search runs on after a match: for N, I, N and the chosen name N the result is 2.
        if (names[i] == m_selectedName)
            chosen = i;
        // A missing type counts as float, which keeps both lists equally long.
        m_types.add(types.value(i, OxBrickParam::Float));
    }
    return chosen;
}

int OxVariableChoice::typeAt(int index) const
{
    if (m_types.isEmpty())
        return OxBrickParam::Float;
    return m_types.at(index >= 0 && index < m_types.getNum() ? index : 0);
}

int OxVariableChoice::currentType() const
{
    return typeAt(m_selector ? m_selector->getValue() : 0);
}

QString OxVariableChoice::currentName() const
{
    return m_selector ? m_selector->getStringValue() : QString();
}

bool OxVariableChoice::isCodeName(const QString& text)
{
    // PI/2 needs an alternative of its own because of the slash; PI passes as a name, while "1.5"
    // and "-1" do not match.
    static const QRegularExpression name(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*|[0-9]+|PI/2)$"));
    return name.match(text).hasMatch();
}

void OxVariableChoice::saveName(OxOutFile* file) const
{
    file->writeString(m_selectedName);
}

void OxVariableChoice::load(OxInFile* file)
{
    m_selectedName = file->readString();
    OxTypedInputs::readMemberPointers(file);
}
