/*
 * Checks that the shader file named in a sub shader's script ends in VD only when the active
 * renderer is called Lumivane and the extension is sdl. The test sets the name on the active
 * renderer object, runs the writer on a small displacement definition, and looks for the
 * setShaderFile line in the text handed back.
 */
#include "builtinlibrary.h"
#include "oxregisteredrenderer.h"
#include "shaderobjecttestrenderer.h"
#include "supportscriptwriter.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "vdmaterialdef.h"

#include <gtest/gtest.h>

namespace {

// The application's active renderer, under a name the test sets.
class NamedWriterRenderer : public OxShaderObjectTestRenderer {
public:
    QString getName() const override { return name; }
    QString name = QStringLiteral("writer test");
};

NamedWriterRenderer& activeNamedWriterRenderer()
{
    return oxtest::activeRegisteredRenderer<NamedWriterRenderer>();
}

} // namespace

TEST(SupportScriptWriterRenderer, aSubShaderFileEndsInVDOnlyForCompiledShadersOfTheLumivaneRenderer)
{
    loadScriptTemplates();
    const struct {
        const char* renderer;
        const char* extension;
        const char* shaderFile;
    } rows[] = {{"Lumivane", "sdl", "ShaderBuilder/Surface/Skin___displacementVD"},
                {"Lumivane", "sl", "ShaderBuilder/Surface/Skin___displacement"},
                {"3Delight", "sdl", "ShaderBuilder/Surface/Skin___displacement"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.renderer + std::string(" ") + row.extension);
        NamedWriterRenderer& renderer = activeNamedWriterRenderer();
        renderer.name = QLatin1String(row.renderer);
        VDShaderDef top(QString(), QString(), QString(), VDShaderDef::TopCategory);
        top.categoryType = VDShaderDef::Surface;
        auto* definition = new VDMaterialDef(QStringLiteral("Skin"), QStringLiteral("Skin"), QString());
        VDShaderDef::addChild(&top, definition);
        const TBlockList blocks = {new TRootBlock(QString(), QString(), 0, 0, RootKind::DisplacementSub)};
        QString block;
        EXPECT_TRUE(writeSubShaderScripts(*definition, blocks, QStringLiteral("Skin"), QLatin1String(row.extension), &block));
        // A failed expectation does not end the test, so the blocks are still deleted and the name
        // is still put back below.
        EXPECT_TRUE(block.contains(QStringLiteral("oShader.setShaderFile( \"%1\" );\n").arg(QLatin1String(row.shaderFile))))
            << block.toStdString();
        qDeleteAll(blocks);
        // The renderer was reached by reference and is used again after this row, so its default
        // name is restored for the next user.
        renderer.name = QStringLiteral("writer test");
    }
}
