/*
 * Links are kept on both ends: each parameter lists its partners, and linkUnchecked and
 * removeConnection change the two lists together before they signal. addConnection is the checked
 * way in, asking connectionProblem for the direction, type and loop rules, while linkUnchecked
 * skips them. A change is announced by both parameters and by the bricks that own them. The
 * sections saved here hold type, names, flags and default expression, but not the links.
 */
#include "oxbrickparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderbrick.h"
#include "oxshadermixerutility.h"

#include <QSet>

namespace {
// Both tables follow the ParamType order, which starts at 1, so a type is looked up at type - 1:
// Color is 2 and reads entry 1, "color".
const char* const kTypeWords[] = {"float", "color", "point", "vector", "normal", "matrix", "string"};
const char* const kTypeItems[] = {"Float", "Color", "Point", "Vector", "Normal", "Matrix", "String"};

bool isGeometric(int type)
{
    return type == OxBrickParam::Point || type == OxBrickParam::Vector || type == OxBrickParam::Normal;
}

// The implicit conversions of the shading language from an output to an
// input, and a colour into a float, which the compiler turns into the mean of
// the colour's channels (a grey map such as a bump map keeps its value).
bool convertible(int from, int to)
{
    if (from == to)
        return true;
    // Color to Normal is the range 2 to 5, so a float spreads to colours and geometric types but
    // not to a matrix or a string.
    if (from == OxBrickParam::Float)
        return to >= OxBrickParam::Color && to <= OxBrickParam::Normal;
    if (from == OxBrickParam::Color)
        return to == OxBrickParam::Float;
    return isGeometric(from) && isGeometric(to);
}

// True when `target` is `start` or feeds it, following links into inputs.
bool feeds(const OxShaderBrick* target, const OxShaderBrick* start)
{
    QSet<const OxShaderBrick*> seen;
    QList<const OxShaderBrick*> pending{start};
    while (!pending.isEmpty()) {
        const OxShaderBrick* brick = pending.takeLast();
        if (brick == target)
            return true;
        // Bricks may be shared between branches, and unchecked links may even form loops; the seen
        // set makes the walk end. The null test covers a parameter without an owner.
        if (!brick || seen.contains(brick))
            continue;
        seen.insert(brick);
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* param = brick->getParameter(i);
            if (param->isInput())
                for (int c = 0; c < param->getNumConnections(); ++c)
                    pending.append(param->getConnectedParam(c)->getOwnerBrick());
        }
    }
    return false;
}
} // namespace

OxShaderBrick* OxBrickConnection::getBrick() const
{
    return m_param ? m_param->getOwnerBrick() : nullptr;
}

OxBrickParam::OxBrickParam(int type, const QString& argName, const QString& label)
    : m_type(type), m_argName(argName), m_label(label)
{
    setObjectName(argName);
}

OxBrickParam::~OxBrickParam()
{
    // Partners hold plain pointers to this parameter, so they must drop them before it goes.
    removeAllConnections();
}

QString OxBrickParam::typeToString(int type)
{
    if (type < Float || type > String)
        return QString();
    return QLatin1String(kTypeWords[type - 1]);
}

int OxBrickParam::stringToType(const QString& text)
{
    for (int type = Float; type <= String; ++type)
        if (text == QLatin1String(kTypeWords[type - 1]) || text == QLatin1String(kTypeItems[type - 1]))
            return type;
    return 0;
}

void OxBrickParam::setParamType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

QString OxBrickParam::getArgName(int which) const
{
    Q_UNUSED(which)
    return m_argName;
}

QString OxBrickParam::getParamName(bool withOwner) const
{
    const OxShaderBrick* owner = getOwnerBrick();
    if (withOwner && owner)
        return owner->getName() + QLatin1Char('.') + m_argName;
    return m_argName;
}

void OxBrickParam::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

QString OxBrickParam::getToken(int index)
{
    // Tokens are few per parameter; a bad index from a script gets none.
    if (index < 0 || index > 64)
        return QString();
    // Tokens are made up to the index asked for: a first call with 2 makes three. Later calls
    // return the same text until clearTokens.
    while (m_tokens.size() <= index)
        m_tokens << OxShaderMixerUtility::getNewToken();
    return m_tokens[index];
}

OxShaderBrick* OxBrickParam::getOwnerBrick() const
{
    return qobject_cast<OxShaderBrick*>(parent());
}

OxBrickConnection OxBrickParam::getConnection(int index) const
{
    // An index out of range yields a connection with a null parameter, for which getBrick returns
    // null.
    return OxBrickConnection(m_connections.value(index));
}

QString OxBrickParam::connectionProblem(const OxBrickParam* other) const
{
    if (!other || other == this)
        return tr("no parameter to connect to");
    if (isInput() == other->isInput())
        return tr("a link joins an output to an input");
    if (!isConnectable() || !other->isConnectable())
        return tr("the parameter takes no links");
    if (isConnectedTo(other))
        return tr("the parameters are already linked");
    // Either end may start the link, so the two are sorted into input and output before the checks
    // that depend on direction.
    const OxBrickParam* input = isInput() ? this : other;
    const OxBrickParam* output = isInput() ? other : this;
    if (!convertible(output->getType(), input->getType()))
        return tr("a %1 cannot feed a %2").arg(output->getTypeText(), input->getTypeText());
    const OxShaderBrick* inputBrick = input->getOwnerBrick();
    const OxShaderBrick* outputBrick = output->getOwnerBrick();
    if (!inputBrick || !outputBrick)
        return tr("the parameter belongs to no brick");
    if (inputBrick == outputBrick)
        return tr("a brick cannot feed itself");
    // With A feeding B, a link from B's output into A is refused, because the walk upstream from B
    // reaches A.
    if (feeds(inputBrick, outputBrick))
        return tr("the link would make the network feed itself");
    return QString();
}

bool OxBrickParam::addConnection(OxBrickParam* other)
{
    // The check comes before the old link goes, so a refused link leaves the input as it was.
    if (!canConnect(other))
        return false;
    OxBrickParam* input = isInput() ? this : other;
    // An input has one source: a new link replaces the old one.
    input->removeAllConnections();
    linkUnchecked(other);
    return true;
}

void OxBrickParam::linkUnchecked(OxBrickParam* other)
{
    if (!other || other == this || isConnectedTo(other))
        return;
    // Both lists are complete before either signal, so a slot never sees a link from one side
    // only.
    m_connections.append(other);
    other->m_connections.append(this);
    notifyConnections();
    other->notifyConnections();
}

bool OxBrickParam::removeConnection(OxBrickParam* other)
{
    if (!m_connections.removeOne(other))
        return false;
    other->m_connections.removeOne(this);
    notifyConnections();
    other->notifyConnections();
    return true;
}

void OxBrickParam::removeAllConnections()
{
    // removeConnection takes the entry out of this list, so the loop shrinks it to empty.
    while (!m_connections.isEmpty())
        removeConnection(m_connections.last());
}

void OxBrickParam::moveConnectionsToParam(OxBrickParam* target)
{
    if (!target || target == this)
        return;
    // A copy is needed because removeAllConnections empties the list the second loop would walk.
    const QList<OxBrickParam*> others = m_connections;
    removeAllConnections();
    for (OxBrickParam* other : others)
        target->linkUnchecked(other);
}

void OxBrickParam::notifyConnections()
{
    emit connectionsChanged();
    if (OxShaderBrick* owner = getOwnerBrick())
        emit owner->connectionsChanged(owner);
}

void OxBrickParam::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionKind);
    file->writeInt(m_type);
    file->writeString(m_argName);
    file->writeString(m_label);
    file->writeInt(m_scope);
    file->writeInt(m_flags);
    file->endSection();
    file->writeStringSection(SectionDefault, m_defaultExpression);
}

bool OxBrickParam::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionKind:
        // The reads must keep the order in which save wrote the fields, type first and flags last.
        m_type = file->readInt();
        m_argName = file->readString();
        m_label = file->readString();
        m_scope = file->readInt();
        m_flags = file->readInt();
        return true;
    case SectionDefault:
        m_defaultExpression = file->readString();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}
