/*
 * Checks the OpenGL state that a shader material sets for its preview and puts back afterwards.
 * Each test calls setGLMat(), reads the state of the current context with glGet calls, and calls
 * unsetGLMat(), after which depth writing or the texture units are checked again in two of the
 * tests. The state lives in the context and not in the material, so what one case leaves behind is
 * seen by the next.
 */
#include "oxcolorproperty.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxshadermaterial.h"
#include "oxtexture.h"

#include <QGLWidget>
#include <gtest/gtest.h>

namespace {

// The preview's GL state read back from a viewport's context.
class ShaderMaterialPreview : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The GL calls below need a current context. A fatal failure inside the helper would
        // return from the helper alone, so it is passed on here to stop SetUp() too.
        ASSERT_NO_FATAL_FAILURE(makeViewportCurrent());
        glGenTextures(2, textures);
        // The maps get texture names generated here, so a binding read back can be compared with a
        // known id.
        colourMap->setGLTexture(textures[0]);
        opacityMap->setGLTexture(textures[1]);
        material.getDiffuseProperty()->setIsMappable(true);
        material.getOpacityProperty()->setIsMappable(true);
    }
    void TearDown() override
    {
        // Deleting the names needs the context, so it comes before the base class tears down.
        glDeleteTextures(2, textures);
        MainWindowTest::TearDown();
    }

    static bool depthMask()
    {
        GLboolean mask = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        return mask == GL_TRUE;
    }
    struct Unit {
        bool enabled;
        GLint boundTexture;
        GLint envMode;
    };
    static Unit unit(GLenum which)
    {
        // Enable flag, binding and environment mode belong to the active texture unit, so the unit
        // is selected first. Unit 0 is selected again at the end, whichever one was active before
        // the call.
        glActiveTexture(which);
        Unit state{glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, 0, 0};
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.boundTexture);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state.envMode);
        glActiveTexture(GL_TEXTURE0);
        return state;
    }

    OxShaderMaterial material;
    OxTSharedPointer<OxTexture> colourMap{new OxTexture(QStringLiteral("colour.png"))};
    OxTSharedPointer<OxTexture> opacityMap{new OxTexture(QStringLiteral("opacity.png"))};
    GLuint textures[2] = {0, 0};
    const OxDrawStyle textured{OxDrawStyle::TextureShadedStyle};
};

} // namespace

TEST_F(ShaderMaterialPreview, aSeeThroughMaterialStopsWritingDepthUntilItIsUnset)
{
    // The limit lies between the two values: at 0.98 the material counts as see-through and depth
    // writing stops, at 0.99 it goes on.
    for (const auto& c : {std::make_pair(0.98f, false), std::make_pair(0.99f, true)}) {
        SCOPED_TRACE(c.first);
        material.setBaseOpacity(c.first);
        material.setGLMat(textured);
        EXPECT_EQ(depthMask(), c.second);
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        // The opacity reaches GL as the alpha of the current colour.
        EXPECT_FLOAT_EQ(colour[3], c.first);
        material.unsetGLMat(textured);
        EXPECT_TRUE(depthMask());
    }
}

TEST_F(ShaderMaterialPreview, shininessComesFromGlossinessElseRoughness)
{
    auto* roughness = new OxFloatProperty(QStringLiteral("Roughness"), false, false, 0.25f);
    material.addProperty(roughness);
    material.setGLMat(textured);
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    // A roughness of 0.25 gives 48, which fits 64 * (1 - 0.25).
    EXPECT_FLOAT_EQ(shininess, 48.0f);
    material.unsetGLMat(textured);

    // The roughness stays on the material, so this also shows which property wins: 0.5 gives 32,
    // where the roughness would still give 48.
    material.addProperty(new OxFloatProperty(QStringLiteral("Glossiness"), false, false, 0.5f));
    material.setGLMat(textured);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_FLOAT_EQ(shininess, 32.0f);
    material.unsetGLMat(textured);
}

TEST_F(ShaderMaterialPreview, mapsAreBoundToTextureUnitsInTheShadedStylesAndReleased)
{
    ASSERT_TRUE(OxMaterial::multiTexturingSupported());
    const GLint colour = GLint(textures[0]);
    const GLint opacity = GLint(textures[1]);
    // With both maps the colour takes unit 0 and the opacity unit 1. An opacity map alone moves
    // down to unit 0, and flat shading binds neither. An expected binding of 0 means that no
    // texture is bound.
    const struct {
        const char* what;
        bool colourMapped, opacityMapped;
        OxDrawStyle::ShadeStyle style;
        bool unit0Enabled;
        GLint unit0Texture;
        bool unit1Enabled;
        GLint unit1Texture;
    } cases[] = {
        {"both maps", true, true, OxDrawStyle::TextureShadedStyle, true, colour, true, opacity},
        {"both maps, smooth shaded", true, true, OxDrawStyle::SmoothShadedStyle, true, colour, true, opacity},
        {"opacity map only", false, true, OxDrawStyle::TextureShadedStyle, true, opacity, false, 0},
        {"colour map only", true, false, OxDrawStyle::TextureShadedStyle, true, colour, false, 0},
        {"both maps, flat shaded", true, true, OxDrawStyle::FlatShadedStyle, false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        material.setColorMap(c.colourMapped ? colourMap.get() : nullptr);
        material.setOpacityMap(c.opacityMapped ? opacityMap.get() : nullptr);
        const OxDrawStyle style(c.style);
        material.setGLMat(style);
        const Unit unit0 = unit(GL_TEXTURE0);
        const Unit unit1 = unit(GL_TEXTURE1);
        EXPECT_EQ(unit0.enabled, c.unit0Enabled);
        EXPECT_EQ(unit0.boundTexture, c.unit0Texture);
        EXPECT_EQ(unit1.enabled, c.unit1Enabled);
        EXPECT_EQ(unit1.boundTexture, c.unit1Texture);
        // Modulating on both units multiplies the two maps into the shaded colour instead of
        // letting one replace it.
        if (c.unit1Enabled) {
            EXPECT_EQ(unit0.envMode, GL_MODULATE);
            EXPECT_EQ(unit1.envMode, GL_MODULATE);
        }
        // An opacity map must stop depth writing even when flat shading leaves the map unbound.
        // Without an opacity map this line asks for nothing.
        EXPECT_FALSE(depthMask() && c.opacityMapped);
        material.unsetGLMat(style);
        EXPECT_FALSE(unit(GL_TEXTURE0).enabled);
        EXPECT_FALSE(unit(GL_TEXTURE1).enabled);
        EXPECT_TRUE(depthMask());
        // Unit 1 is only switched off; its binding is cleared for the next case.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}
