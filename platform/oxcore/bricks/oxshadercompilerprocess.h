#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

class OxBrickSet;
class OxShaderBrick;

// Compiles one brick set, or the part of it upstream of one brick, with the
// active renderer's shader compiler into a shader file. The shading-language
// source goes beside the file, under the same name.
class OXCORE_EXPORT OxShaderCompilerProcess : public QObject {
    Q_OBJECT
public:
    // `arg` names the output of `brick` the shader shows; `brick` null
    // compiles the whole set. `file` is the compiled shader's path.
    OxShaderCompilerProcess(OxBrickSet* set, OxShaderBrick* brick, const QString& arg, const QString& file,
                            QObject* parent = nullptr);

    // True when the compiler was started. Whatever happens, completed()
    // follows through the event loop, so no caller waits for ever.
    bool run();
    bool succeeded() const { return m_succeeded; }
    // The compiler's messages, or why it could not start.
    QString getOutput() const { return m_output; }
    QString getShaderFile() const { return m_file; }
    QString getSource() const { return m_source; }

Q_SIGNALS:
    void completed(OxShaderCompilerProcess* process);

private:
    bool compile();

    OxBrickSet* m_set;
    OxShaderBrick* m_brick;
    QString m_arg;
    QString m_file;
    QString m_source;
    QString m_output;
    bool m_succeeded = false;
};
