/*
 * Parses a custom block's XML into a list of ports and one code template. Inputs, outputs, code
 * and required blocks are collected in whatever order their elements come, and the placeholders
 * are resolved at the end, when all ports are known. Each required block is read by a copy of the
 * reader, which can in turn read further blocks, and its code goes in front. The copies share one
 * set of visited files, which a top-level read empties first; that set is what ends circular
 * requirements.
 */
#include "oxcustomblockreader.h"

#include "oxboundeddom.h"
#include "oxbrickparam.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The section sign, which encloses names local to a block's code, as in §name§.
const QChar kSection(0x00A7);

// The text of the first child node when it is a CDATA section, else empty.
QString cdataText(const QDomElement& element)
{
    const QDomNode first = element.firstChild();
    return first.isCDATASection() ? first.toCDATASection().data() : QString();
}

// A port with id="3" is written as %3% in the code; a missing or unreadable id gives -1.
int portId(const QDomElement& port)
{
    bool ok = false;
    const int id = port.attribute(QStringLiteral("id"), QStringLiteral("-1")).toInt(&ok);
    return ok ? id : -1;
}

int portType(const QDomElement& port)
{
    const QString name = port.attribute(QStringLiteral("type"), QStringLiteral("float"));
    // Textures become string parameters; a port without a type counts as float.
    return name == QLatin1String("texture") ? OxBrickParam::String : OxBrickParam::stringToType(name);
}

QString fallbackDefault(int type)
{
    switch (type) {
    case OxBrickParam::Float:
        return QStringLiteral("0");
    case OxBrickParam::Color:
        return QStringLiteral("color(0,0,0)");
    case OxBrickParam::Point:
    case OxBrickParam::Vector:
    case OxBrickParam::Normal:
        // The word "point" serves vectors and normals too, since defaultComponents() ignores the
        // text before the parenthesis.
        return QStringLiteral("point(0,0,0)");
    default:
        return QString();
    }
}

} // namespace

// "color(0.2,0.5,1)" gives (0.2, 0.5, 1) and "point(3)" gives (3, 0, 0). Text without an opening
// parenthesis, such as "0.5", gives three zeros.
QVector3D OxCustomBlockPort::defaultComponents() const
{
    QString text = defaultText;
    text.remove(QLatin1Char(')'));
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return QVector3D();
    const QStringList parts = text.mid(open + 1).split(QLatin1Char(','));
    float values[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        values[i] = parts[i].toFloat();
    return QVector3D(values[0], values[1], values[2]);
}

OxCustomBlockReader::OxCustomBlockReader(const QString& functionsFolder, TokenSource newToken)
    : m_functionsFolder(functionsFolder), m_newToken(std::move(newToken)), m_visited(std::make_shared<QSet<QString>>())
{
}

bool OxCustomBlockReader::readFile(const QString& fileName)
{
    // Only the two public reads empty the set. Required blocks go through readFileOnce() instead,
    // because emptying it there would let a cycle run on for ever.
    m_visited->clear();
    return readFileOnce(fileName);
}

bool OxCustomBlockReader::read(const QDomElement& customBlock)
{
    m_visited->clear();
    if (customBlock.isNull())
        return false;
    // An element comes without a file path, so the block itself is not entered among the visited
    // files.
    readBlock(customBlock);
    return true;
}

bool OxCustomBlockReader::isPlainBlockName(const QString& name)
{
    // Refuses slashes, backslashes, "..", a leading drive letter and control characters, because
    // the name becomes part of a path: "noise" passes, "../noise" and "a..b" do not.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\]|\\.\\.|^[A-Za-z]:|[\\x00-\\x1f\\x7f]"));
    return !name.isEmpty() && !unsafe.match(name).hasMatch();
}

bool OxCustomBlockReader::readFileOnce(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        qWarning("Invalid file %s handed to OxBuilderMacroBrick::setMacro()", qUtf8Printable(fileName));
        return false;
    }
    // Entered before parsing, so that a block that requires itself, directly or through others, is
    // already found here. The canonical path makes links and different spellings of one file
    // equal. A file that then fails to parse stays entered and is not tried again as a required
    // block.
    m_visited->insert(QFileInfo(fileName).canonicalFilePath());
    QFile file(fileName);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !OxBoundedDom::setContent(document, &file))
        return false;
    // The tag of the top-level node is not checked: the builder writes "ShaderBuilder".
    for (QDomNode child = document.firstChild().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.toElement().tagName() == QLatin1String("CustomBlock")) {
            readBlock(child.toElement());
            return true;
        }
    }
    return false;
}

void OxCustomBlockReader::readBlock(const QDomElement& customBlock)
{
    const QString kind = customBlock.attribute(QStringLiteral("type"), QStringLiteral("macro")).toLower();
    const QString caption = customBlock.attribute(QStringLiteral("caption"), QStringLiteral("function"));
    // The old result is dropped only here, after the callers have found a block, so a failed read
    // keeps it.
    m_ports.clear();
    m_code.clear();
    m_isFunction = false;
    QString refCode;
    for (QDomElement child = customBlock.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Inputs")) {
            for (QDomElement input = child.firstChildElement(QStringLiteral("Input")); !input.isNull();
                 input = input.nextSiblingElement(QStringLiteral("Input")))
                readInput(input);
        } else if (tag == QLatin1String("Outputs")) {
            for (QDomElement output = child.firstChildElement(QStringLiteral("Output")); !output.isNull();
                 output = output.nextSiblingElement(QStringLiteral("Output")))
                readOutput(output);
        } else if (tag == QLatin1String("Code")) {
            readCode(child, kind, caption);
        } else if (tag == QLatin1String("Required")) {
            refCode = readRequired(child);
        }
    }
    // Must follow the loop, since the code may stand before the ports whose ids it uses.
    finishCode(refCode);
}

void OxCustomBlockReader::readInput(const QDomElement& input)
{
    OxCustomBlockPort port;
    port.argName = QStringLiteral("arg_") + input.attribute(QStringLiteral("variable"), QStringLiteral("arg"));
    port.variable = input.attribute(QStringLiteral("variable"), QStringLiteral("var"));
    port.label = input.attribute(QStringLiteral("label"), QStringLiteral("myvar"));
    port.id = portId(input);
    port.type = portType(input);
    // applyMacro() relies on this range, as it treats each type it does not name as a triple.
    if (port.type < OxBrickParam::Float || port.type > OxBrickParam::String)
        return;
    const QDomElement defaultValue =
        input.firstChildElement(QStringLiteral("Values")).firstChildElement(QStringLiteral("Default"));
    // The fallback applies only when the Default element is missing; one without a leading CDATA
    // section gives an empty text.
    port.defaultText = defaultValue.isNull() ? fallbackDefault(port.type) : cdataText(defaultValue);
    m_ports.append(port);
}

void OxCustomBlockReader::readOutput(const QDomElement& output)
{
    OxCustomBlockPort port;
    port.isOutput = true;
    port.variable = output.attribute(QStringLiteral("variable"), QStringLiteral("var"));
    // The argument name takes one of three forms: the variable "§out§" gives "__outArg_out_",
    // since the section sign cannot stay in a name; an output named "Result" gives "result", which
    // getShaderCodeCall() treats apart; a variable "b" gives "outarg_b".
    if (port.variable.startsWith(kSection))
        port.argName = QStringLiteral("__outArg") + QString(port.variable).replace(kSection, QLatin1Char('_'));
    else if (output.attribute(QStringLiteral("name"), QStringLiteral("var")) == QLatin1String("Result"))
        port.argName = QStringLiteral("result");
    else
        port.argName = QStringLiteral("outarg_") + port.variable;
    port.label = output.attribute(QStringLiteral("label"), QStringLiteral("Value"));
    port.id = portId(output);
    port.type = portType(output);
    m_ports.append(port);
}

void OxCustomBlockReader::readCode(const QDomElement& code, const QString& kind, const QString& caption)
{
    // A later element with the same tag replaces an earlier one.
    QString global, initialize, evaluate;
    for (QDomElement part = code.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        if (part.tagName() == QLatin1String("Global"))
            global = cdataText(part);
        else if (part.tagName() == QLatin1String("Initialize"))
            initialize = cdataText(part);
        else if (part.tagName() == QLatin1String("Evaluate"))
            evaluate = cdataText(part);
    }
    // For a function, Evaluate holds the whole definition and the caption has to be the function's
    // name, as it forms the call; Global and Initialize are not used. For a macro, Evaluate lands
    // between "=" and ";", so it must be an expression.
    m_isFunction = kind == QLatin1String("function");
    if (m_isFunction)
        m_code = evaluate + QStringLiteral("\n[~result~] = ") + caption + QStringLiteral("([~arg_string~]);\n");
    else
        m_code = global + QLatin1Char('\n') + initialize + QStringLiteral("\n[~result~] =") + evaluate + QStringLiteral(";\n");
}

QString OxCustomBlockReader::readRequired(const QDomElement& required)
{
    QString refCode;
    const QStringList names = required.attribute(QStringLiteral("blocks")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (!isPlainBlockName(name)) {
            qWarning("Skipped the required block \"%s\": not a plain block name", qUtf8Printable(name));
            continue;
        }
        const QString path = m_functionsFolder + QLatin1Char('/') + name + QStringLiteral(".kyx");
        const QFileInfo info(path);
        if (!info.exists() && m_missingBlock)
            m_missingBlock(path);
        // Its code has already been taken in, or it is being read further up the chain.
        if (info.exists() && m_visited->contains(info.canonicalFilePath()))
            continue;
        // The copy has its own ports and code, so reading into it leaves this block's alone, while
        // the folder, token source, missing-block handler and visited set carry over.
        OxCustomBlockReader block(*this);
        if (!block.readFileOnce(path))
            continue;
        // The function's call line becomes a comment, leaving its definition.
        refCode += QLatin1Char('\n') + QString(block.code())
                                           .replace(QStringLiteral("[~result~]"), QStringLiteral("//"))
                                           .replace(QStringLiteral("[~arg_string~]"), QStringLiteral("//"));
    }
    return refCode;
}

void OxCustomBlockReader::finishCode(const QString& refCode)
{
    // Ports come first: with id 2 and argument name arg_a, "%2%" becomes "arg_a". A port's §name§
    // must be replaced before the loop below, which would otherwise give it a fresh name unknown
    // to the brick.
    for (const OxCustomBlockPort& port : qAsConst(m_ports)) {
        m_code.replace(QLatin1Char('%') + QString::number(port.id) + QLatin1Char('%'), port.argName);
        if (port.variable.startsWith(kSection))
            m_code.replace(port.variable, port.argName);
    }
    // Each §name§ left is a name local to the code: one fresh name for all its occurrences.
    for (int first = m_code.indexOf(kSection); first >= 0; first = m_code.indexOf(kSection)) {
        const int last = m_code.indexOf(kSection, first + 1);
        // A section sign without a partner stays in the code and ends the loop.
        if (last < 0)
            break;
        // Each pass removes at least one pair, so the loop ends provided that the new name
        // contains no section sign. In "§t§ = 1; x = §t§;" both places get the same name.
        m_code.replace(m_code.mid(first, last - first + 1), m_newToken());
    }
    // Added last, since the required blocks' code was finished by their own readers and this
    // block's ids and names must not be applied to it.
    m_code = refCode + QLatin1Char('\n') + m_code;
}
