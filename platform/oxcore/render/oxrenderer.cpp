/*
 * Gives renderers default behaviour and forwarding helpers on top of the pure virtual Di* calls.
 * Each variadic form gathers its arguments into a ParameterList and passes the arrays to the
 * matching V call of the concrete renderer. Shader lookup goes from getShaderPath through
 * getShaderFileName to the folders of getShaderSearchPaths, so overriding the folders or the
 * extension affects both results. The transform helpers turn an OxMatrix3 into calls the interface
 * takes.
 */
#include "oxrenderer.h"

#include "oxapp.h"
#include "oxmatrix3.h"

#include <QDir>
#include <QFileInfo>
#include <cstdarg>
#include <vector>

namespace {

// The token/value pairs of a convenience call, up to its null token.
struct ParameterList {
    std::vector<char*> tokens;
    std::vector<void*> params;

    // Reads up to the null token, so a call without one runs past its arguments. Values have to be
    // passed as pointers, because each is read as void*; a float given directly would be misread.
    // The pointers are stored as they are, so what they point to must stay valid through the V
    // call.
    explicit ParameterList(va_list& arguments)
    {
        while (char* token = va_arg(arguments, char*)) {
            tokens.push_back(token);
            params.push_back(va_arg(arguments, void*));
        }
    }
    int count() const { return int(tokens.size()); }
    // Without pairs, the V call gets a count of 0 and null arrays.
    char** tokenArray() { return tokens.empty() ? nullptr : tokens.data(); }
    void** paramArray() { return params.empty() ? nullptr : params.data(); }
};

} // namespace

OxRenderer::OxRenderer() = default;
OxRenderer::~OxRenderer() = default;

void OxRenderer::prepareImage(const OxTexture* texture, const QString& fileName)
{
    emit imagePrepared(texture, fileName);
}

QString OxRenderer::compileShader(const QString& source)
{
    QString output;
    // The messages are logged whether or not compiling gave a file.
    const QString compiled = compileShader(source, output);
    if (!output.isEmpty() && oxApp)
        oxApp->log(output);
    return compiled;
}

bool OxRenderer::bake(OxRenderHandler*, OxCamera*, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

bool OxRenderer::autoBake(OxRenderHandler*, OxCamera*, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

void OxRenderer::stopBaking() {}

bool OxRenderer::textureConvert(OxRenderHandler*, OxCamera*, const OxTextureConvertorOptions&)
{
    return false;
}

void OxRenderer::saveBakeImage(const OxBakerOptions&, bool) {}

bool OxRenderer::customBake(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxBakerOptions&)
{
    return false;
}

QStringList OxRenderer::getShaderSearchPaths() const
{
    QStringList paths;
    if (oxApp) {
        // The order matters: a shader present in both folders is taken from this one.
        paths << oxApp->getShadersPath();
        paths << oxApp->getGeneratedShadersPath();
    }
    return paths;
}

QString OxRenderer::processShaderName(const QString& name) const
{
    return name;
}

QString OxRenderer::getShaderPath(const QString& name) const
{
    const QString file = getShaderFileName(name);
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

QString OxRenderer::getShaderFileName(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    const QString fileName = name + QLatin1Char('.') + getShaderExtension();
    for (const QString& folder : getShaderSearchPaths()) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

void OxRenderer::DiOption(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    DiOptionV(name, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::DiAttribute(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    DiAttributeV(name, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::DiImager(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    DiImagerV(name, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::DiProjection(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    DiProjectionV(name, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::DiSurface(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    DiSurfaceV(name, list.count(), list.tokenArray(), list.paramArray());
}

void* OxRenderer::DiLightSource(char* name, ...)
{
    va_list arguments;
    va_start(arguments, name);
    ParameterList list(arguments);
    va_end(arguments);
    return DiLightSourceV(name, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::DiDisplay(char* name, char* type, char* mode, ...)
{
    va_list arguments;
    // va_start has to name the last fixed parameter, which is mode here and not name.
    va_start(arguments, mode);
    ParameterList list(arguments);
    va_end(arguments);
    DiDisplayV(name, type, mode, list.count(), list.tokenArray(), list.paramArray());
}

void OxRenderer::concatTransform(const OxMatrix3& transform)
{
    float matrix[4][4];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix[row][column] = transform(row, column);
        // OxMatrix3 supplies three columns, so the fourth is filled in as 0, 0, 0, 1. A move by 5
        // along X gives the last row 5, 0, 0, 1.
        matrix[row][3] = row == 3 ? 1.0f : 0.0f;
    }
    DiConcatTransform(matrix);
}

void OxRenderer::setViewTransform(const OxMatrix3& viewToWorld)
{
    // In RenderMan a transform issued later acts on points earlier, so the flip is issued first
    // although it is applied last. A point 10 units in front of the view lies at z = -10 after the
    // inverse and at z = 10 after the flip.
    DiScale(1.0f, 1.0f, -1.0f);
    concatTransform(viewToWorld.inverse());
}
