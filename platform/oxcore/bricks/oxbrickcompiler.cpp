/*
 * Turns a brick network into shader source in two passes. The first orders the bricks with sources
 * before users and gives each output, and each unlinked code input, an expression in
 * m_expressions; the second walks back from the root and collects each brick's code with those
 * expressions filled in. compile then joins class code, arguments, locals and body. The first pass
 * must finish before the second, which only looks expressions up. The member lists grow and are
 * not cleared, so one object serves one compile.
 */
#include "oxbrickcompiler.h"

#include "oxbrickparam.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshaderbrick.h"
#include "oxshaderliteral.h"
#include "oxshaderstring.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>

namespace {
// Deeper chains than any user builds; a file cannot make emission recurse without end.
const int kMaxDepth = 10000;
const int kImagerType = 8;

// Keeps ASCII letters, digits and underscores and turns each other character into an underscore:
// "Spread Angle" becomes "Spread_Angle".
QString identifier(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return result;
}

// Keeps an expression one operand wherever a brick's template puts it.
QString operand(const QString& expression)
{
    // A plain name or unsigned number passes unchanged. "a + b" becomes "(a + b)", so a template
    // that multiplies it by 2 doubles the whole sum.
    static const QRegularExpression simple(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*|[0-9.]+)$"));
    return simple.match(expression).hasMatch() ? expression : QStringLiteral("(%1)").arg(expression);
}

// Takes ownership of the string object and deletes it after copying its text; null gives an empty
// text.
QString takeCode(OxShaderString* code)
{
    std::unique_ptr<OxShaderString> owned(code);
    return owned ? owned->getString() : QString();
}

// The source brick of each linked input, or an error for a link that leads to
// something other than an output of a brick.
QList<OxShaderBrick*> sources(const OxShaderBrick* brick, QString& error)
{
    QList<OxShaderBrick*> result;
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        const OxBrickParam* param = brick->getParameter(i);
        // An input that is no code input still counts, because emitFeeders follows its links too.
        if (!param->isInput())
            continue;
        for (int c = 0; c < param->getNumConnections(); ++c) {
            const OxBrickParam* far = param->getConnectedParam(c);
            OxShaderBrick* owner = far->getOwnerBrick();
            // The owner must still list the far parameter, since declare gives expressions only to
            // listed parameters.
            if (!far->isOutput() || !owner || owner->findParameterIndex(far) < 0) {
                error = OxBrickCompiler::tr("input \"%1\" of brick \"%2\" is linked to no brick's output")
                            .arg(param->getArgName(), brick->getName());
                return {};
            }
            result << owner;
        }
    }
    return result;
}
} // namespace

OxBrickCompiler::OxBrickCompiler(OxShaderBrick* root, int shaderType, bool tangentSpace)
    : m_root(root), m_shaderType(shaderType), m_tangentSpace(tangentSpace)
{
}

// Appends a brick once all its sources are in the list. If A and B feed the root and C feeds both,
// the result is C, A, B, root.
QList<OxShaderBrick*> OxBrickCompiler::collectNetwork(OxShaderBrick* root, QString& error)
{
    error.clear();
    if (!root) {
        error = tr("the shader has no root brick");
        return {};
    }
    // Depth-first without recursion: a brick still on the stack that is
    // reached again closes a cycle.
    struct Frame {
        OxShaderBrick* brick;
        QList<OxShaderBrick*> sources;
        int next;
    };
    // Open starts at 1 because QHash::value returns 0 for a brick that has not been seen.
    enum State { Open = 1, Done = 2 };
    QHash<const OxShaderBrick*, int> state;
    QList<OxShaderBrick*> order;
    QList<Frame> stack;
    // Marks the brick open before its sources are visited, so a brick linked to itself is found as
    // a cycle too. False means that sources() set the error.
    auto push = [&](OxShaderBrick* brick) {
        state.insert(brick, Open);
        stack.append(Frame{brick, sources(brick, error), 0});
        return error.isEmpty();
    };
    if (!push(root))
        return {};
    while (!stack.isEmpty()) {
        Frame& top = stack.last();
        if (top.next == top.sources.size()) {
            state.insert(top.brick, Done);
            order << top.brick;
            stack.removeLast();
            continue;
        }
        // The index advances before push, because appending to the stack can move its frames and
        // leave `top` dangling.
        OxShaderBrick* source = top.sources[top.next++];
        const int seen = state.value(source);
        if (seen == Open) {
            error = tr("the bricks feed themselves through brick \"%1\"").arg(source->getName());
            return {};
        }
        if (seen == 0 && !push(source))
            return {};
    }
    return order;
}

// Type 1, which compile sets for a shown output, takes the default branch and yields a surface.
QString OxBrickCompiler::shaderKeyword(int shaderType)
{
    switch (shaderType) {
    case 2:
    case 3:
        return QStringLiteral("light");
    case 4:
    case 5:
        return QStringLiteral("volume");
    case 7:
        return QStringLiteral("displacement");
    case kImagerType:
        return QStringLiteral("imager");
    default:
        return QStringLiteral("surface");
    }
}

QString OxBrickCompiler::zeroLiteral(int type)
{
    return type == OxBrickParam::String ? QStringLiteral("\"\"") : QStringLiteral("0");
}

QString OxBrickCompiler::compile(const QString& shaderName)
{
    const QList<OxShaderBrick*> network = collectNetwork(m_root, m_error);
    // A valid network holds at least its root, so an empty list means that m_error is set.
    if (network.isEmpty())
        return QString();
    for (const char* corner : {"SceneMin", "SceneMax", "Min", "Max"})
        m_arguments << QStringLiteral("uniform point %1 = point(0,0,0)").arg(QLatin1String(corner));
    // The colour an imager's backdrop composites behind the image.
    if (m_shaderType == kImagerType)
        addArgument(OxBrickParam::Color, QStringLiteral("BackgroundColor"), QStringLiteral("color(0,0,0)"), true);
    // One brick that needs tangent parameters is enough; they are added once, after the loop,
    // however many bricks ask.
    bool tangentSpace = m_tangentSpace;
    // The position in the network becomes the brick's name prefix, so two bricks of one class get
    // separate variables. All bricks are declared before any code is emitted, since a call looks
    // up the expressions of its sources.
    for (int i = 0; i < network.size(); ++i) {
        declareClass(network[i]);
        declare(network[i], i);
        tangentSpace = tangentSpace || network[i]->getNeedsTangentSpaceParams();
    }
    if (tangentSpace)
        m_arguments << QStringLiteral("varying vector dPds = vector(0,0,0)") << QStringLiteral("varying float dPdsM = 0");
    emitBrick(m_root, 0);
    // Comes after the network's code so that its assignments to Ci and Oi are the last ones. The
    // type changes here, in time for the keyword chosen below.
    if (m_shownOutput) {
        m_shaderType = 1;
        m_body << shownColor();
    }
    // Errors from declaring, emitting and the shown colour all end here, before any source is put
    // together.
    if (!m_error.isEmpty())
        return QString();

    QString source = m_classCode.join(QStringLiteral("\n"));
    if (!source.isEmpty())
        source += QStringLiteral("\n");
    source += QStringLiteral("%1 %2(\n\t%3)\n{\n")
                  .arg(shaderKeyword(m_shaderType), identifier(shaderName), m_arguments.join(QStringLiteral(";\n\t")));
    // These variables open each shader, ahead of the bricks' own locals and code, so both can use
    // them.
    source += QStringLiteral("\tvector In = normalize(I);\n\tnormal Nn = normalize(N);\n"
                             "\tnormal Nf = faceforward(Nn, I);\n\tvector V = -In;\n");
    for (const QString& line : qAsConst(m_locals))
        source += QStringLiteral("\t%1\n").arg(line);
    for (const QString& code : qAsConst(m_body))
        source += code + QStringLiteral("\n");
    return source + QStringLiteral("}\n");
}

void OxBrickCompiler::declareClass(const OxShaderBrick* brick)
{
    const QString className = QLatin1String(brick->metaObject()->className());
    if (m_classes.contains(className))
        return;
    // Recorded even when the class has no code, so further bricks of the class add neither code
    // nor tokens.
    m_classes.insert(className);
    const QString code = takeCode(brick->getBrickClassShaderCode());
    if (!code.isEmpty())
        m_classCode << code;
    for (int i = 0; i < brick->getNumOfClassTokens(); ++i) {
        const QString name = identifier(brick->getClassTokenName(i));
        const int type = brick->getClassTokenType(i);
        // Tokens of equal name share one argument, and the first one declared supplies the
        // default.
        if (name.isEmpty() || m_argumentNames.contains(name))
            continue;
        QString value = brick->getClassTokenDefaultValue(i);
        m_argumentNames.insert(name);
        m_arguments << QStringLiteral("uniform %1 %2 = %3")
                           .arg(OxBrickParam::typeToString(type), name, value.isEmpty() ? zeroLiteral(type) : value);
    }
}

// Gives each output a place to be written. With index 2, an output "Out Color" becomes the local
// b2_Out_Color, while a ShaderOutput becomes a shader argument under its own name without prefix.
void OxBrickCompiler::declare(OxShaderBrick* brick, int index)
{
    const QString prefix = QStringLiteral("b%1_").arg(index);
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        const OxBrickParam* param = brick->getParameter(i);
        const QString type = param->getTypeText();
        if (type.isEmpty()) {
            m_error = tr("parameter \"%1\" of brick \"%2\" has no known type").arg(param->getArgName(), brick->getName());
            return;
        }
        if (param->isInput()) {
            declareInput(param, prefix);
            continue;
        }
        const auto* output = qobject_cast<const OxOutParam*>(param);
        if (param->getDirection() == OxBrickParam::ShaderOutput) {
            const QString name = identifier(param->getArgName());
            m_expressions.insert(param, name);
            // Bricks that name the same shader output write to one argument, which may be declared
            // only once.
            if (!m_argumentNames.contains(name)) {
                m_argumentNames.insert(name);
                m_arguments << QStringLiteral("output varying %1 %2 = %3").arg(type, name, zeroLiteral(param->getType()));
            }
            continue;
        }
        const QString name = prefix + identifier(param->getArgName());
        m_expressions.insert(param, name);
        // An array is declared without a starting value, and with at least one element so that the
        // [0] of sourceExpression exists.
        if (output && output->isArray())
            m_locals << QStringLiteral("%1 %2[%3];").arg(type, name).arg(qMax(1, output->getArraySize()));
        else
            m_locals << QStringLiteral("%1 %2 = %3;").arg(type, name, zeroLiteral(param->getType()));
    }
}

void OxBrickCompiler::declareInput(const OxBrickParam* param, const QString& prefix)
{
    if (!param->isCodeInput())
        return;
    const QString name = prefix + identifier(param->getArgName());
    if (const auto* valued = qobject_cast<const OxPropertyParam*>(param)) {
        // Handled before the link test: a linked input still passes its map, either as an argument
        // ending in "_map" or as a literal file name.
        if (valued->hasMapArgument()) {
            const QString map = OxShaderLiteral::string(valued->getMapFileName());
            if (valued->isShaderParameter())
                addArgument(OxBrickParam::String, name + QStringLiteral("_map"), map, true);
            m_mapExpressions.insert(param, valued->isShaderParameter() ? name + QStringLiteral("_map") : map);
        }
        // A linked input gets no expression of its own; sourceExpression reads the one of its
        // source.
        if (param->getNumConnections() > 0)
            return;
        if (valued->isShaderParameter()) {
            // A string is declared uniform even when the parameter is varying.
            addArgument(param->getType(), name, valued->valueExpression(),
                        !param->isVarying() || param->getType() == OxBrickParam::String);
            m_expressions.insert(param, name);
        } else {
            // A value that is no shader parameter is written straight into the code, in
            // parentheses where it needs them.
            m_expressions.insert(param, operand(valued->valueExpression()));
        }
        return;
    }
    if (param->getNumConnections() > 0)
        return;
    const QString expression = param->getDefaultExpression();
    m_expressions.insert(param, expression.isEmpty() ? zeroLiteral(param->getType()) : operand(expression));
}

void OxBrickCompiler::addArgument(int type, const QString& name, const QString& value, bool uniform)
{
    m_argumentNames.insert(name);
    m_arguments << QStringLiteral("%1 %2 %3 = %4")
                       .arg(uniform ? QStringLiteral("uniform") : QStringLiteral("varying"), OxBrickParam::typeToString(type),
                            name, value);
}

// Gives the text that stands for an input in a call. Only the first connection supplies the value,
// though emitFeeders runs the bricks behind all of them.
QString OxBrickCompiler::sourceExpression(const OxBrickParam* input) const
{
    if (input->getNumConnections() == 0)
        return m_expressions.value(input);
    const OxBrickParam* source = input->getConnectedParam(0);
    QString value = m_expressions.value(source);
    // Inputs take single values: an array feeds its first element.
    if (const auto* output = qobject_cast<const OxOutParam*>(source); output && output->isArray())
        value += QStringLiteral("[0]");
    // A colour becomes a float as the mean of its components: (0.2, 0.4, 0.9) arrives as 0.5.
    // Other pairs of types pass unconverted.
    if (source->getType() == OxBrickParam::Color && input->getType() == OxBrickParam::Float)
        return QStringLiteral("((comp(%1, 0) + comp(%1, 1) + comp(%1, 2)) / 3)").arg(value);
    return value;
}

QString OxBrickCompiler::shownColor()
{
    const QString value = m_expressions.value(m_shownOutput);
    // An output of a brick outside the network was never declared, so its expression is empty.
    if (value.isEmpty() || !m_shownOutput->isOutput()) {
        m_error = tr("the shown value is no output of the network");
        return QString();
    }
    QString color;
    switch (m_shownOutput->getType()) {
    case OxBrickParam::Float:
    case OxBrickParam::Color:
        color = value;
        break;
    case OxBrickParam::Point:
    case OxBrickParam::Vector:
    case OxBrickParam::Normal:
        // The three coordinates become the three colour components unscaled.
        color = QStringLiteral("color(xcomp(%1), ycomp(%1), zcomp(%1))").arg(value);
        break;
    default:
        m_error = tr("a %1 cannot be shown as a colour").arg(m_shownOutput->getTypeText());
        return QString();
    }
    return QStringLiteral("\tOi = Os;\n\tCi = Oi * %1;").arg(color);
}

// Fills two parallel lists: the text to put into the code and the brick's own name for it. Outputs
// are listed as well as code inputs, and a map follows directly after its parameter.
void OxBrickCompiler::callLists(const OxShaderBrick* brick, QStringList& callNames, QStringList& argNames) const
{
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        const OxBrickParam* param = brick->getParameter(i);
        if (param->isInput() && !param->isCodeInput())
            continue;
        callNames << (param->isInput() ? sourceExpression(param) : m_expressions.value(param));
        argNames << param->getArgName();
        if (m_mapExpressions.contains(param)) {
            callNames << m_mapExpressions.value(param);
            // The cast cannot give null here, since declareInput adds a map expression only for an
            // OxPropertyParam.
            argNames << qobject_cast<const OxPropertyParam*>(param)->getMapVariable();
        }
    }
}

void OxBrickCompiler::emitFeeders(const OxShaderBrick* brick, int scope, int depth)
{
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        const OxBrickParam* param = brick->getParameter(i);
        // An unscoped brick has all its inputs under -1, so the first call in emitBrick runs all
        // its feeders. A scoped brick keeps those with another scope for its later calls.
        const int paramScope = brick->isScopedBrick() ? param->getScope() : -1;
        if (!param->isInput() || paramScope != scope)
            continue;
        for (int c = 0; c < param->getNumConnections(); ++c)
            emitBrick(param->getConnectedParam(c)->getOwnerBrick(), depth + 1);
    }
}

void OxBrickCompiler::emitBrick(OxShaderBrick* brick, int depth)
{
    // A source that feeds several bricks is emitted once, at its first use; later users read the
    // variables it has set.
    if (!m_error.isEmpty() || m_emitted.contains(brick))
        return;
    // The root has depth 0, so a chain of 10001 bricks passes and the next one stops with an
    // error.
    if (depth > kMaxDepth) {
        m_error = tr("the brick network is too deep");
        return;
    }
    m_emitted.insert(brick);
    emitFeeders(brick, -1, depth);
    QStringList callNames, argNames;
    callLists(brick, callNames, argNames);
    // Feeders outside the scopes have already added their code, so this call can read their
    // results.
    m_body << takeCode(brick->getShaderCodeCall(callNames, argNames));
    if (!brick->isScopedBrick())
        return;
    // Each scope's feeders are added just before its scoped code, and after the brick's opening
    // call. The same two lists serve each scope.
    for (int scope = 0; scope < brick->getNumScopesNeeded(); ++scope) {
        emitFeeders(brick, scope, depth);
        m_body << takeCode(brick->getScopedShaderCodeCall(callNames, argNames, scope));
    }
}
