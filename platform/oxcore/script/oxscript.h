#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QStringList>

class QObject;
class QScriptEngine;
class QScriptValue;

// A script of the application's script language (the plain form of ".kya"
// files), built line by line or loaded from a file, and run in the
// application's script engine. Errors go to the application log with the
// file and line where they happened.
class OXCORE_EXPORT OxScript {
public:
    OxScript() = default;
    explicit OxScript(const QString& code, const QString& fileName = QString());
    virtual ~OxScript() = default;

    void addLine(const QString& text, int indent = 0);
    void addCode(const QString& code);
    void clear();
    // Replaces the whole code by `code`.
    void setCode(const QString& code);
    QString getCode() const;
    QString getFileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    bool loadFromFile(const QString& path);
    // Whether a file's name has one of the script extensions, in any letter case.
    static bool isScriptFile(const QString& name);
    // Keeps the old file and sets getError() when the file cannot be written whole.
    bool saveToFile(const QString& path);
    // Writes the script as a preset file in `scriptFileMode`
    // (OxSaveFilter::ScriptFileMode); `label` names the preset kind in the
    // log. Returns 0 when written whole, else OxSaveFilter::WriteFailed with
    // the old file kept.
    unsigned saveToFile(const QString& path, int scriptFileMode, const QString& label);

    // Runs the script in `engine` (the application's when null). Returns
    // false, and logs the error, when it throws or does not parse.
    bool execute(QScriptEngine* engine = nullptr);
    QString getError() const { return m_error; }
    int getErrorLine() const { return m_errorLine; }
    // The engine's backtrace of the exception that ended the last run, one
    // frame a line; empty after a run that did not throw.
    QStringList getStackTrace() const { return m_stackTrace; }

    // The extensions of the four kinds of script file. Every kind is read as
    // text; preset scripts are written as text under the binary extension.
    static const QString s_OxaScriptBinaryExtension;
    static const QString s_OxaScriptEncryptedBinaryExtension;
    static const QString s_OxaScript1TextExtension;
    static const QString s_OxaScript2TextExtension;

    // The extensions of script files ("kya", "kyb", "kye", "kyt"), in the
    // order getScriptFile tries them.
    static QStringList getScriptExtensions();
    // The existing file `pathWithoutExtension` + "." + a script extension,
    // the first found in that order; empty when there is none.
    static QString getScriptFile(const QString& pathWithoutExtension);

protected:
    // Lets a kind of script give the code globals of its own; called by
    // execute() just before the code runs.
    virtual void prepareGlobalObject(QScriptValue& global);
    // Binds `object` (not owned) as the global `name` of the script engine.
    static void addVariableToGlobalObject(QScriptValue& global, const QString& name, QObject* object);

private:
    QStringList m_lines;
    QString m_fileName;
    QString m_error;
    int m_errorLine = 0;
    QStringList m_stackTrace;
};
