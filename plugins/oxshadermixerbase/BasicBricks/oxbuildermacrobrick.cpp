#include "oxbuildermacrobrick.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxcustomblockreader.h"
#include "oxfloatcolor.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {

const char* const kMacroId = "macroID";
const char* const kMacroVariable = "macroVariable";

void reportMissingBlock(const QString& path)
{
    if (!oxApp || !oxApp->getInterface())
        return;
    OxMessageBox::warning(oxApp->getInterface(), QObject::tr("Missing file..."),
                          QObject::tr("Missing file %1.  The macro may not function correctly.").arg(path));
    qWarning("Missing block for macro: %s", qUtf8Printable(path));
}

} // namespace

OxBuilderMacroBrick::OxBuilderMacroBrick() = default;

int OxBuilderMacroBrick::type() const
{
    return 0;
}

QString OxBuilderMacroBrick::getPreferredName() const
{
    return QStringLiteral("MacroBrick");
}

QString OxBuilderMacroBrick::getDefaultCategory() const
{
    return QStringLiteral("Constructed/");
}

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
            switch (port.type) {
            case OxBrickParam::Float: {
                const float value = port.defaultText.toFloat();
                param = addFloatParameter(QString(), port.argName, port.label, port.argName, value, value, -kUnbounded,
                                          kUnbounded, false, QString());
                break;
            }
            case OxBrickParam::Color: {
                const QVector3D c = port.defaultComponents();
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
    m_code = reader.code();
    m_isFunction = reader.isFunction();
    return true;
}

OxShaderString* OxBuilderMacroBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& argName) { return getVarName(argName, varCallNames, varArgNames); };
    const QString result = QStringLiteral("result");
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    QString text = QString(m_code).replace(QStringLiteral("[~result~]"), var(result));
    QStringList args;
    for (QListIterator<OxBrickParam*> it = getParameterIterator(); it.hasNext();) {
        const OxBrickParam* param = it.next();
        const QString argName = param->getArgName();
        if (m_isFunction && argName != result)
            args << var(argName);
        else if (!m_isFunction && param->getDirection() != OxBrickParam::LocalOutput)
            script.addLine(
                param->getTypeText() + QLatin1Char(' ') + argName + QStringLiteral(" = ") + var(argName) + QLatin1Char(';'), 0);
    }
    if (m_isFunction)
        text.replace(QStringLiteral("[~arg_string~]"), args.join(QLatin1Char(',')));
    script.addCode(text);
    for (QListIterator<OxBrickParam*> it = getParameterIterator(); it.hasNext() && !m_isFunction;) {
        const OxBrickParam* param = it.next();
        if (param->getDirection() == OxBrickParam::LocalOutput && param->getArgName() != result)
            script.addLine(var(param->getArgName()) + QStringLiteral(" = ") + param->getArgName() + QLatin1Char(';'), 0);
    }
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
