#pragma once

#include <QHash>
#include <QString>

namespace oxtest {

// The compiler's verdict on a shader, and the string defaults it read back.
struct ShaderCheck {
    bool ok = false;
    QString messages;
    QHash<QString, QString> stringDefaults;
};

ShaderCheck compileShader(const QString& source);

} // namespace oxtest
