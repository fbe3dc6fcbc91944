/*
 * Answers a brick's identity queries from its description and takes its member sections through
 * save and load. Sections are written in the order they were added, after the data of
 * OxShaderBrick; on load sectionOf finds them by id, and ids it does not know go to OxShaderBrick.
 * A subclass therefore has to add its sections before the first load or save.
 */
#include "oxdescribedbrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"

#include <QColor>
#include <QMetaObject>

// The description is copied, but its strings and token arrays are held by pointer and have to
// outlive the brick.
OxDescribedBrick::OxDescribedBrick(const OxBrickDescription& description) : m_description(description) {}

OxDescribedBrick::~OxDescribedBrick() = default;

int OxDescribedBrick::type() const
{
    return m_description.type;
}

int OxDescribedBrick::lightType() const
{
    return m_description.lightType;
}

bool OxDescribedBrick::isScopedBrick() const
{
    return m_description.scoped;
}

int OxDescribedBrick::getNumScopesNeeded() const
{
    return m_description.scopes;
}

int OxDescribedBrick::getNumOfClassTokens() const
{
    return m_description.tokenCount;
}

OxClassToken OxDescribedBrick::token(int index) const
{
    const OxBrickDescription& d = m_description;
    if (index >= 0 && index < d.tokenCount)
        return d.tokens[index];
    // With three tokens, index 3 or -1 ends up here: it gives beyondTokens when set, otherwise an
    // empty name with the type of token 2. Without tokens the type is float.
    if (d.beyondTokens)
        return *d.beyondTokens;
    return {"", d.tokenCount > 0 ? d.tokens[d.tokenCount - 1].type : int(OxBrickParam::Float), ""};
}

QString OxDescribedBrick::getClassTokenName(int index) const
{
    return QLatin1String(token(index).name);
}

int OxDescribedBrick::getClassTokenType(int index) const
{
    return token(index).type;
}

QString OxDescribedBrick::getClassTokenDefaultValue(int index) const
{
    return QLatin1String(token(index).defaultValue);
}

QString OxDescribedBrick::getPreferredName() const
{
    return QLatin1String(m_description.preferredName);
}

QString OxDescribedBrick::getDefaultCategory() const
{
    return QLatin1String(m_description.category);
}

OxShaderString* OxDescribedBrick::getBrickClassShaderCode() const
{
    return m_fragment ? new OxShaderString(lookupShaderFragment(m_fragment)) : OxShaderBrick::getBrickClassShaderCode();
}

OxShaderString* OxDescribedBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                          int scope) const
{
    return m_scopedCode ? m_scopedCode(varCallNames, varArgNames, scope)
                        : OxShaderBrick::getScopedShaderCodeCall(varCallNames, varArgNames, scope);
}

void OxDescribedBrick::addMemberSection(OxMemberSection* section)
{
    // Only the pointer is kept, so the section has to live as long as the brick is loaded or
    // saved. Ids have to differ, since sectionOf stops at the first match.
    m_sections.append(section);
}

void OxDescribedBrick::addMemberPointers(short sectionId, std::initializer_list<OxMemberPointer> members,
                                         OxMemberPointers::Adopted adopted)
{
    m_pointerSections.push_back(std::make_unique<OxMemberPointers>(sectionId, members, std::move(adopted)));
    // The vector may move its elements as it grows, but each section stays at its own heap
    // address, so this raw pointer remains valid.
    addMemberSection(m_pointerSections.back().get());
}

OxMemberSection* OxDescribedBrick::sectionOf(short id) const
{
    for (OxMemberSection* section : m_sections)
        if (section->sectionId() == id)
            return section;
    return nullptr;
}

void OxDescribedBrick::startLoad(OxInFile* file)
{
    // The fields are set to null before the parameters are deleted, so that none is left pointing
    // at a deleted object.
    if (m_rebuiltOnLoad) {
        for (const auto& section : m_pointerSections)
            section->clear();
        OxTypedInputs::deleteAllParams(*this);
    }
    OxShaderBrick::startLoad(file);
}

bool OxDescribedBrick::loadSection(OxInFile* file, short id)
{
    if (!sectionOf(id))
        return OxShaderBrick::loadSection(file, id);
    OxMemberSection::read(file);
    return true;
}

void OxDescribedBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (OxMemberSection* section = sectionOf(id))
        section->setPointer(index, object);
    else
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxDescribedBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    for (const OxMemberSection* section : qAsConst(m_sections))
        section->write(file);
}

void OxDescribedBrick::addPorts(std::initializer_list<OxBrickPort> ports)
{
    const QString noPath = QStringLiteral("");
    for (const OxBrickPort& port : ports) {
        const QString name = QLatin1String(port.name);
        // metaObject() is virtual: called from a subclass's constructor it gives that class, and
        // so its translations, but not those of a class derived further.
        const QString label = metaObject()->tr(port.label, nullptr);
        const QString property = port.property ? QLatin1String(port.property) : name;
        switch (port.kind) {
        case OxBrickPort::In:
            addDefaultInParameter(port.type, name, label, QLatin1String(port.expression));
            break;
        case OxBrickPort::Float:
            // The value is passed twice, as the current value and as the default. A port from
            // floatValue comes with clamping off and unbounded limits.
            addFloatParameter(noPath, name, label, property, port.value, port.value, port.min, port.max, port.clamped);
            break;
        case OxBrickPort::Color:
            addColorParameter(noPath, name, label, property, QColor(port.color));
            break;
        case OxBrickPort::Out:
            addOutParameter(port.type, name, label, false);
            break;
        }
    }
}
