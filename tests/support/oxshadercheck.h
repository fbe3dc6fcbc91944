#pragma once

#include <QString>

namespace oxtest {

// The staged shading-language compiler's verdict on one source text.
struct ShaderCompileResult {
    bool ok = false;
    // What the compiler printed: errors, or warnings after a success.
    QString messages;
    // The description file it wrote (in a temporary folder that lives as long
    // as the process), empty when it failed.
    QString descriptionPath;
};

// Writes `source` to a file and runs the staged shaderdl on it.
ShaderCompileResult compileShaderSource(const QString& source, const QString& name = QStringLiteral("checked"));

} // namespace oxtest
