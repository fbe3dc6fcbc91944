/*
 * Compiles a shader source and splits the resulting description's path into folder and base name
 * for the Slo library. The folder is set first, because Slo_SetShader searches it for the name.
 */
#include "compiledshader.h"

#include "oxshadercheck.h"
#include "slo.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace oxtest {

void openCompiledShader(const QString& source, const QString& name)
{
    const ShaderCompileResult compiled = compileShaderSource(source, name);
    ASSERT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    const QFileInfo description(compiled.descriptionPath);
    ASSERT_EQ(Slo_SetPath(description.absolutePath().toUtf8().constData()), 0);
    ASSERT_EQ(Slo_SetShader(description.completeBaseName().toUtf8().constData()), 0);
}

} // namespace oxtest
