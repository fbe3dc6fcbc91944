/*
 * Keeps a script as a list of lines without their line feeds and runs it in a Qt Script engine.
 * Code enters through addCode or addLine, and saving and running both take the joined text of
 * getCode. execute checks the syntax, sets the globals that describe the script, lets
 * prepareGlobalObject add its own and then evaluates. The former globals come back afterwards, so
 * one script can run another in the same engine. Failures leave their text in m_error, from which
 * execute also reads its own result.
 */
#include "oxscript.h"

#include "oxapp.h"
#include "oxsavefilewriter.h"
#include "oxsavefilter.h"
#include "oxscriptundo.h"

#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>
#include <QScriptSyntaxCheckResult>
#include <QTextStream>

OxScript::OxScript(const QString& code, const QString& fileName) : m_fileName(fileName)
{
    addCode(code);
}

void OxScript::addLine(const QString& text, int indent)
{
    m_lines.append(QString(indent * 4, QLatin1Char(' ')) + text);
}

// Drops one final line feed because getCode puts one back: "a\nb\n" is kept as two lines and comes
// out unchanged. Without this, each loading and saving would add an empty line.
void OxScript::addCode(const QString& code)
{
    QString text = code;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    m_lines.append(text.split(QLatin1Char('\n')));
}

void OxScript::clear()
{
    m_lines.clear();
}

void OxScript::setCode(const QString& code)
{
    clear();
    addCode(code);
}

// A script without lines gives an empty text, not a lone line feed.
QString OxScript::getCode() const
{
    return m_lines.isEmpty() ? QString() : m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

const QString OxScript::s_OxaScriptBinaryExtension = QStringLiteral("kyb");
const QString OxScript::s_OxaScriptEncryptedBinaryExtension = QStringLiteral("kye");
const QString OxScript::s_OxaScript1TextExtension = QStringLiteral("kya");
const QString OxScript::s_OxaScript2TextExtension = QStringLiteral("kyt");

bool OxScript::isScriptFile(const QString& name)
{
    // suffix() is what follows the last dot, so "pose.v2.KYA" counts as a script and a name
    // without a dot does not.
    return getScriptExtensions().contains(QFileInfo(name).suffix(), Qt::CaseInsensitive);
}

bool OxScript::loadFromFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened leaves the present code and file name as they were.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("Cannot open script %1: %2").arg(path, file.errorString());
        return false;
    }
    m_lines.clear();
    addCode(QString::fromUtf8(file.readAll()));
    m_fileName = path;
    return true;
}

bool OxScript::saveToFile(const QString& path)
{
    OxSaveFileWriter file(path);
    // The order matters: commit() is reached only when opening and writing have both succeeded.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(getCode().toUtf8()) && file.commit())
        return true;
    m_error = file.getError();
    return false;
}

unsigned OxScript::saveToFile(const QString& path, int, const QString& label)
{
    // Plain scripts are the only file mode there is.
    if (saveToFile(path))
        return OxSaveFilter::WriteOk;
    if (oxApp)
        oxApp->log(QStringLiteral("%1 not saved: %2").arg(label, m_error));
    return OxSaveFilter::WriteFailed;
}

void OxScript::prepareGlobalObject(QScriptValue&) {}

QStringList OxScript::getScriptExtensions()
{
    return {s_OxaScript1TextExtension, s_OxaScriptBinaryExtension, s_OxaScriptEncryptedBinaryExtension,
            s_OxaScript2TextExtension};
}

QString OxScript::getScriptFile(const QString& pathWithoutExtension)
{
    for (const QString& extension : getScriptExtensions()) {
        const QString path = pathWithoutExtension + QLatin1Char('.') + extension;
        // isFile() passes over a folder that happens to bear the name.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// `global` has to belong to an engine, since that engine makes the wrapper for `object`.
void OxScript::addVariableToGlobalObject(QScriptValue& global, const QString& name, QObject* object)
{
    global.setProperty(name, global.engine()->newQObject(object));
}

namespace {
// Gives a running script its own file as the globals `scriptFile` and
// `scriptFolder` (absolute; empty for code without a file) and no
// `scriptArguments`, and gives the running script's back afterwards, so that
// scripts run from scripts keep theirs.
class ScriptPlace {
public:
    ScriptPlace(QScriptEngine* engine, const QString& fileName) : m_global(engine->globalObject())
    {
        // All three old values are read before any is replaced. A global that does not exist is
        // saved as an invalid value.
        for (int i = 0; i < kCount; ++i)
            m_saved[i] = m_global.property(kNames[i]);
        const QFileInfo info(fileName);
        m_global.setProperty(kNames[0], fileName.isEmpty() ? QString() : info.absoluteFilePath());
        m_global.setProperty(kNames[1], fileName.isEmpty() ? QString() : info.absolutePath());
        // Setting an invalid value removes the property, so getArguments finds no array and
        // returns an empty one. prepareGlobalObject runs after this, so arguments it sets are
        // kept.
        m_global.setProperty(kNames[2], QScriptValue());
    }
    ~ScriptPlace()
    {
        // Saved invalid values remove their globals again, so after an outermost run none of the
        // three is left behind if none was there before.
        for (int i = 0; i < kCount; ++i)
            m_global.setProperty(kNames[i], m_saved[i]);
    }

private:
    static constexpr int kCount = 3;
    static constexpr const char* kNames[kCount] = {"scriptFile", "scriptFolder", "scriptArguments"};
    QScriptValue m_global;
    QScriptValue m_saved[kCount];
};
} // namespace

bool OxScript::execute(QScriptEngine* engine)
{
    if (!engine)
        engine = oxApp ? oxApp->getScriptEngine() : nullptr;
    // Cleared before the first possible failure, so the error, line and trace describe this run
    // alone.
    m_error.clear();
    m_errorLine = 0;
    m_stackTrace.clear();
    const QString where = m_fileName.isEmpty() ? QStringLiteral("<script>") : m_fileName;
    if (!engine) {
        m_error = QStringLiteral("No script engine to run %1").arg(where);
        return false;
    }
    const QString code = getCode();
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(code);
    // Incomplete code counts as an error too. Nothing has touched the engine's globals yet, so
    // code that does not parse leaves them alone.
    if (syntax.state() != QScriptSyntaxCheckResult::Valid) {
        m_errorLine = syntax.errorLineNumber();
        m_error = syntax.errorMessage().isEmpty() ? QStringLiteral("Syntax error") : syntax.errorMessage();
    } else {
        // Must stay a named object: it restores the outer script's globals when this block ends,
        // after the undo steps have been dealt with.
        const ScriptPlace place(engine, m_fileName);
        QScriptValue global = engine->globalObject();
        prepareGlobalObject(global);
        // Counted before the code runs, so that steps an outer script already has open can be told
        // from those this one leaves open.
        const int openUndoSteps = OxScriptUndo::openSteps();
        const QScriptValue result = engine->evaluate(code, where, 1);
        // A script whose final value is an Error object fails as well, even if nothing was thrown;
        // the line then comes from the object and there is no backtrace.
        if (engine->hasUncaughtException() || result.isError()) {
            const QScriptValue error = engine->hasUncaughtException() ? engine->uncaughtException() : result;
            m_errorLine = engine->hasUncaughtException() ? engine->uncaughtExceptionLineNumber()
                                                         : error.property(QStringLiteral("lineNumber")).toInt32();
            m_error = error.toString();
            if (engine->hasUncaughtException())
                m_stackTrace = engine->uncaughtExceptionBacktrace();
            // Comes after the line, text and backtrace have been read, since clearing discards
            // them; left in place, the exception would still be reported by the engine.
            engine->clearExceptions();
        }
        OxScriptUndo::endStepsAbove(openUndoSteps, !m_error.isEmpty());
    }
    if (m_error.isEmpty())
        return true;
    // oxApp can be null here when the caller passed an engine of its own.
    if (oxApp)
        oxApp->log(QStringLiteral("Script error in %1 line %2: %3").arg(where).arg(m_errorLine).arg(m_error));
    return false;
}
