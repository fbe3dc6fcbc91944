/*
 * Turns a shader builder block into a brick and writes its shader code. A reader parses the block
 * first; only then are the old parameters deleted, new ones made from its ports and the finished
 * code template stored. At code generation the template's placeholders are filled with the
 * variables connected to the parameters, either as a function call or as an inline macro. The
 * template, its form and the render-time script name persist in two ways, as a scene section and
 * as an attributes tree. The script itself is looked up and run when the render settings are set.
 */
#include "oxbuildermacrobrick.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxbricksupportscript.h"
#include "oxcustomblockreader.h"
#include "oxdefaultinparam.h"
#include "oxfloatcolor.h"
#include "oxinfile.h"
#include "oxlocalcrypt.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxsettings.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvec3param.h"

#include <QFileInfo>

namespace {

// Dynamic property names under which applyMacro() keeps a port's id and variable on its parameter.
const char* const kMacroId = "macroID";
const char* const kMacroVariable = "macroVariable";
// Keys of the attributes tree, used by both getAttributes() and setAttributes(); a changed key
// would no longer find the values in trees stored before.
const QString kMacroTree = QStringLiteral("MacroBrick");
const QString kParametersTree = QStringLiteral("Parameters");
const QString kCodeKey = QStringLiteral("Code");
const QString kScriptKey = QStringLiteral("RenderTimeScript");
const QString kFunctionKey = QStringLiteral("IsFunction");

// The code's UTF-8 bytes and a closing zero byte, scrambled, in Base64.
QString encodeMacroCode(const QString& code)
{
    return QString::fromLatin1(oxLocalEncrypt(code.toUtf8() + '\0').toBase64());
}

QString decodeMacroCode(const QString& text)
{
    const QByteArray bytes = oxLocalDecrypt(QByteArray::fromBase64(text.toLatin1()));
    // The first zero byte ends the text, so whatever follows it is dropped; without one all bytes
    // count as text.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// A script name found through the script folders, else the name itself.
QString resolveScriptFile(const QString& name)
{
    const QString resolved = oxApp ? oxApp->getAbsoluteScriptPath(name) : QString();
    return !resolved.isEmpty() && QFileInfo::exists(resolved) ? resolved : name;
}

// Handed to the reader by makeReader(). It only reports: the read goes on without the missing
// block's code.
void reportMissingBlock(const QString& path)
{
    if (!oxApp || !oxApp->getInterface())
        return;
    OxMessageBox::warning(oxApp->getInterface(), QObject::tr("Missing file..."),
                          QObject::tr("Missing file %1.  The macro may not function correctly.").arg(path));
    qWarning("Missing block for macro: %s", qUtf8Printable(path));
}

} // namespace

OxBuilderMacroBrick::OxBuilderMacroBrick() : OxDescribedBrick({"MacroBrick", "Constructed/"}) {}

// The token source captures this brick, so the reader must not outlive it; both setMacro()
// overloads keep it as a local variable.
OxCustomBlockReader OxBuilderMacroBrick::makeReader() const
{
    const QString folder = (oxApp ? oxApp->getAppDataPath() : QString()) + QStringLiteral("/ShaderBuilder/Blocks/Functions");
    OxCustomBlockReader reader(folder, [this] { return getNewToken(); });
    reader.setMissingBlockHandler(reportMissingBlock);
    return reader;
}

bool OxBuilderMacroBrick::setMacro(QString fileName)
{
    OxCustomBlockReader reader = makeReader();
    // The order matters: applyMacro() begins by deleting the parameters, so it may run only after
    // the read has succeeded.
    return reader.readFile(fileName) && applyMacro(reader);
}

bool OxBuilderMacroBrick::setMacro(QDomElement customBlockRoot)
{
    OxCustomBlockReader reader = makeReader();
    return reader.read(customBlockRoot) && applyMacro(reader);
}

void OxBuilderMacroBrick::clearMacro()
{
    OxUndoStackLock lock;
    // Deleting index 0 until none is left avoids stepping an index through a shrinking list. The
    // form flag and the script name are not reset here; callers overwrite the flag themselves.
    while (getNumParameters() > 0)
        deleteParam(0);
    m_code.clear();
}

bool OxBuilderMacroBrick::applyMacro(const OxCustomBlockReader& reader)
{
    clearMacro();
    OxUndoStackLock lock;
    for (const OxCustomBlockPort& port : reader.ports()) {
        OxBrickParam* param = nullptr;
        if (port.isOutput) {
            param = addOutParameter(port.type, port.argName, port.label, false);
        } else {
            // The default case stands for point, vector and normal, the only types left, because
            // the reader drops inputs whose type lies outside Float to String.
            switch (port.type) {
            case OxBrickParam::Float: {
                // toFloat() gives 0 for text that is no number, so an unreadable default becomes
                // 0.
                const float value = port.defaultText.toFloat();
                param = addFloatParameter(QString(), port.argName, port.label, port.argName, value, value, -kUnbounded,
                                          kUnbounded, false, QString());
                break;
            }
            case OxBrickParam::Color: {
                const QVector3D c = port.defaultComponents();
                // fromRgba() takes 8 bits per channel, so the colour default is rounded to steps
                // of 1/255.
                const QColor color = QColor::fromRgba(OxFloatColor(c.x(), c.y(), c.z()).rgba());
                param = addColorParameter(QString(), port.argName, port.label, port.argName, color, QString());
                break;
            }
            case OxBrickParam::Matrix:
                param = addMatrixParameter(QString(), port.argName, port.label);
                break;
            case OxBrickParam::String:
                param = addStringParameter(QString(), port.argName, port.label, port.argName, port.defaultText, port.defaultText);
                break;
            default:
                param = addVec3Parameter(QString(), port.type, port.argName, port.label, port.defaultComponents(),
                                         port.defaultComponents());
            }
        }
        param->setProperty(kMacroId, port.id);
        param->setProperty(kMacroVariable, port.variable);
    }
    // The reader has already replaced port ids and local names; what remains to fill in are
    // [~result~] and [~arg_string~].
    m_code = reader.code();
    m_isFunction = reader.isFunction();
    return true;
}

// Wraps the code in braces so that its declarations stay local to this call. With arg_a connected
// to x, arg_b to y and the result to r, a function f gives "r = f(x,y);". A macro with the same
// float inputs first gets "float arg_a = x;" and "float arg_b = y;", then its own code, and last a
// copy of each further output into its connected variable.
OxShaderString* OxBuilderMacroBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& argName) { return getVarName(argName, varCallNames, varArgNames); };
    const QString result = QStringLiteral("result");
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    // Works on a copy, since replace() changes the string in place and the template is needed
    // again for the next call.
    QString text = QString(m_code).replace(QStringLiteral("[~result~]"), var(result));
    QStringList args;
    for (QListIterator<OxBrickParam*> it = getParameterIterator(); it.hasNext();) {
        const OxBrickParam* param = it.next();
        const QString argName = param->getArgName();
        // Function arguments follow the parameter order, further outputs included, so that order
        // has to match the function's signature. The result is left out because it is assigned
        // from the call.
        if (m_isFunction && argName != result)
            args << var(argName);
        else if (!m_isFunction && param->getDirection() != OxBrickParam::LocalOutput)
            script.addLine(
                param->getTypeText() + QLatin1Char(' ') + argName + QStringLiteral(" = ") + var(argName) + QLatin1Char(';'), 0);
    }
    if (m_isFunction)
        text.replace(QStringLiteral("[~arg_string~]"), args.join(QLatin1Char(',')));
    script.addCode(text);
    // Outputs can be copied only after the code has computed them. The result is skipped, having
    // been written straight to its variable, and for a function the loop condition fails at once.
    for (QListIterator<OxBrickParam*> it = getParameterIterator(); it.hasNext() && !m_isFunction;) {
        const OxBrickParam* param = it.next();
        if (param->getDirection() == OxBrickParam::LocalOutput && param->getArgName() != result)
            script.addLine(var(param->getArgName()) + QStringLiteral(" = ") + param->getArgName() + QLatin1Char(';'), 0);
    }
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}

bool OxBuilderMacroBrick::setRenderTimeFile(QString renderTimeFile)
{
    if (!QFileInfo::exists(resolveScriptFile(renderTimeFile))) {
        qWarning("Could not find file for Render-Time Script: %s", qUtf8Printable(renderTimeFile));
        return false;
    }
    // Keeps the name as given, not the resolved path, so that each use searches the script folders
    // anew.
    m_renderTimeFile = renderTimeFile;
    return true;
}

void OxBuilderMacroBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer*)
{
    if (m_renderTimeFile.isEmpty())
        return;
    OxBrickSupportScript script(set, QStringLiteral("Shader"));
    const QString path = resolveScriptFile(m_renderTimeFile);
    // Checked again although setRenderTimeFile() did so: the file may have gone since, and names
    // from a scene or an attributes tree are stored without a check.
    if (!QFileInfo::exists(path))
        qWarning("Could not find file for Render-Time Script: %s", qUtf8Printable(m_renderTimeFile));
    else if (!script.loadFromFile(path))
        qWarning("Could not load Render-Time Script: %s", qUtf8Printable(script.getError()));
    else if (!script.execute())
        qWarning("Render-Time Script %s failed at line %d: %s", qUtf8Printable(path), script.getErrorLine(),
                 qUtf8Printable(script.getError()));
}

QStringList OxBuilderMacroBrick::getBrickActionList() const
{
    return QStringList{QString(), QStringLiteral("OxSetMacroAction"), QStringLiteral("OxSetRenderTimeAction")} +
           OxShaderBrick::getBrickActionList();
}

void OxBuilderMacroBrick::save(OxOutFile* file)
{
    // The base class data comes first, then the brick's own section. The three values have no
    // names in the file, so loadSection() must read them in exactly this order. Unlike in the
    // attributes tree, the code is written without encoding.
    OxShaderBrick::save(file);
    file->startSection(SectionMacro);
    file->writeString(m_code);
    file->writeBool(m_isFunction);
    file->writeString(m_renderTimeFile);
    file->endSection();
}

bool OxBuilderMacroBrick::loadSection(OxInFile* file, short id)
{
    // Sections with another id belong to the base class and must be passed on.
    if (id != SectionMacro)
        return OxShaderBrick::loadSection(file, id);
    m_code = file->readString();
    m_isFunction = file->readBool();
    m_renderTimeFile = file->readString();
    return true;
}

void OxBuilderMacroBrick::getAttributes(OxSettings* settings)
{
    if (!settings)
        return;
    OxSettings parameters;
    int index = 0;
    // Entries are numbered in parameter order, param_0, param_1 and so on. They describe a
    // parameter's label, name, direction and type but not its value.
    for (QListIterator<OxBrickParam*> it = getParameterIterator(); it.hasNext(); ++index) {
        const OxBrickParam* param = it.next();
        OxSettings entry;
        entry.setStringValue(QStringLiteral("Label"), param->getLabel());
        entry.setStringValue(QStringLiteral("Name"), param->getArgName());
        entry.setIntValue(QStringLiteral("Direction"), param->getDirection());
        entry.setStringValue(QStringLiteral("Type"), param->getTypeText());
        parameters.setSettingsValue(QStringLiteral("param_%1").arg(index), entry);
    }
    OxSettings macro;
    macro.setSettingsValue(kParametersTree, parameters);
    if (!m_code.isEmpty())
        macro.setStringValue(kCodeKey, encodeMacroCode(m_code));
    macro.setStringValue(kScriptKey, m_renderTimeFile);
    macro.setBoolValue(kFunctionKey, m_isFunction);
    settings->setSettingsValue(kMacroTree, macro);
    OxShaderBrick::getAttributes(settings);
}

OxElement* OxBuilderMacroBrick::setAttributes(const OxSettings* settings)
{
    // Without a macro tree the brick keeps its parameters and code, and only the base class reads
    // the settings. With one, the parameters are rebuilt before the base class call, so that it
    // meets the new ones.
    if (const OxSettings* macro = settings ? settings->getSettingsValue(kMacroTree) : nullptr) {
        clearMacro();
        if (const OxSettings* parameters = macro->getSettingsValue(kParametersTree))
            readParamsFromSet(parameters);
        // Stored code is already finished: no ids or local names are replaced again.
        m_code = decodeMacroCode(macro->getStringValue(kCodeKey));
        m_isFunction = macro->getBoolValue(kFunctionKey, false);
        m_renderTimeFile = macro->getStringValue(kScriptKey);
    }
    return OxShaderBrick::setAttributes(settings);
}

// Adds to the existing parameters, which is why setAttributes() clears them first. The entries
// carry no values, so inputs start from zero, empty or default-constructed ones.
void OxBuilderMacroBrick::readParamsFromSet(const OxSettings* set)
{
    if (!set)
        return;
    OxUndoStackLock lock;
    for (int i = 0; i < set->getNumValues(); ++i) {
        if (set->getValueType(i) != OxSettings::SettingsValue)
            continue;
        const OxSettings* entry = set->getSettingsValue(set->getKey(i));
        // Uses the position in the set, skipped values included: a third entry without a name
        // becomes arg_2.
        const QString fallbackName = QStringLiteral("arg_%1").arg(i);
        const int type = OxBrickParam::stringToType(entry->getStringValue(QStringLiteral("Type"), QStringLiteral("unknown")));
        const QString label = entry->getStringValue(QStringLiteral("Label"), fallbackName);
        const QString name = entry->getStringValue(QStringLiteral("Name"), fallbackName);
        if (entry->getIntValue(QStringLiteral("Direction"), 1) == OxBrickParam::LocalOutput) {
            addOutParameter(type, name, label, false);
            continue;
        }
        switch (type) {
        case OxBrickParam::Float:
            addFloatParameter(QString(), name, label, name, 0, 0, -kUnbounded, kUnbounded, false, QString());
            break;
        case OxBrickParam::Color:
            addColorParameter(QString(), name, label, name, QColor(), QString());
            break;
        case OxBrickParam::Point:
        case OxBrickParam::Vector:
        case OxBrickParam::Normal:
            addVec3Parameter(QString(), type, name, label, QVector3D(), QVector3D());
            break;
        case OxBrickParam::Matrix:
            addMatrixParameter(QString(), name, label);
            break;
        case OxBrickParam::String:
            addStringParameter(QString(), name, label, name, QString(), QString());
            break;
        // An input whose type is not one of the seven gets no parameter.
        default:
            break;
        }
    }
}
