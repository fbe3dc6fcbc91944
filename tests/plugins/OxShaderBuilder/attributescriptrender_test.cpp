/*
 * Runs the surface and light attribute templates through a renderer that records its calls, and
 * compares the recorded lines with the expected ones. attributeScriptFile fills a template and
 * writes it to a temporary directory, the test sets that file as the shader's render-time file,
 * and material.setShader or light.create then makes the renderer issue the lines.
 * attributeAndShaderLines cuts the record down to attribute and shader calls. The rows share the
 * active renderer, so each row starts a new recording before it issues anything.
 */
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxregisteredrenderer.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxshaderlight.h"
#include "oxshadermaterial.h"
#include "oxtexture.h"
#include "shaderobjecttestrenderer.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The recording renderer as the application's active renderer, with the
// node that is being rendered set by the test.
class AttributeScriptRenderer : public OxShaderObjectTestRenderer {
public:
    OxNode* getCurrentNode() const override { return currentNode; }
    // The renderer outlives the nodes of the test. A QPointer turns null when its node is deleted,
    // so getCurrentNode cannot return a dead one.
    QPointer<OxNode> currentNode;
};

AttributeScriptRenderer& activeAttributeScriptRenderer()
{
    return oxtest::activeRegisteredRenderer<AttributeScriptRenderer>();
}

// The template `key` with its markers filled, written into `dir`; its path.
QString attributeScriptFile(const QTemporaryDir& dir, const char* key, const QByteArray& comboLightType = "2")
{
    QFile source(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/%1.kya").arg(QLatin1String(key)));
    source.open(QIODevice::ReadOnly);
    QByteArray bytes = source.readAll();
    // A template that lacks one of the markers is simply left as it is at this step.
    bytes.replace("%NAME%", "Run").replace("%COMBO_LIGHT_TYPE%", comboLightType);
    const QString path = dir.filePath(QLatin1String(key) + QStringLiteral(".kya"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The QFile destructor closes and flushes the file, so the script is whole on disk by the time
    // the caller uses the path.
    return path;
}

// The lines that set attributes or that call a shader, in order.
QStringList attributeAndShaderLines(const QStringList& issued)
{
    QStringList kept;
    // The space at the end of each prefix matters: a line that starts with AttributeBegin is not
    // kept.
    for (const QString& line : issued)
        if (line.startsWith(QLatin1String("Attribute ")) || line.startsWith(QLatin1String("Surface ")) ||
            line.startsWith(QLatin1String("LightSource ")))
            kept << line;
    return kept;
}

} // namespace

TEST(AttributeScriptRender, theSurfaceScriptNamesTheShaderAndSetsTransmissionRaytraceAndShadows)
{
    QTemporaryDir dir;
    const QString script = attributeScriptFile(dir, "T_SURFACE_ATTR");
    // One material set-up and the exact lines it must issue, in order. The two int fields have
    // three states, because a missing property and a false one give different lines.
    struct Row {
        const char* what;
        bool node;
        bool castsShadow;
        bool opacityMapped;
        int raytrace;      // -1: no "Raytrace" property
        int acceptShadows; // -1: no "Accept Shadows" property
        QStringList lines;
    };
    const QString user = QStringLiteral("Attribute \"user\" \"string node\" [\"Box\"]");
    // With a node the identifier is /node/material. Without one the node part is empty, which
    // gives //Skin in the last row.
    const QString named = QStringLiteral("Attribute \"identifier\" \"name\" [\"/Box/Skin\"]");
    // Both hit modes carry the same word. It is "shader" only in the row where the node casts
    // shadows and the opacity has a map; a map alone, as in the third row, leaves "primitive".
    const auto hitModes = [](const char* mode) {
        return QStringList{QStringLiteral("Attribute \"shade\" \"string transmissionhitmode\" [\"%1\"]").arg(QLatin1String(mode)),
                           QStringLiteral("Attribute \"shade\" \"string diffusehitmode\" [\"%1\"]").arg(QLatin1String(mode))};
    };
    // A missing Raytrace property counts as on: the first row has -1 and expects 1.
    const auto visibility = [](int raytrace) {
        return QStringList{QStringLiteral("Attribute \"visibility\" \"integer diffuse\" [%1]").arg(raytrace),
                           QStringLiteral("Attribute \"visibility\" \"integer specular\" [%1]").arg(raytrace)};
    };
    const QString transmission = QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]");
    // __noshadows is the reverse of Accept Shadows: accepted (1) gives [0], refused (0) gives [1],
    // and without the property the Surface call has no such parameter. The transmission line is
    // there only when the node casts shadows.
    const Row rows[] = {
        {"casting shadows, plain opacity", true, true, false, -1, -1,
         QStringList{user, named, transmission} + hitModes("primitive") + visibility(1) + QStringList{"Surface \"plastic\""}},
        {"casting shadows, mapped opacity, raytrace off", true, true, true, 0, -1,
         QStringList{user, named, transmission} + hitModes("shader") + visibility(0) + QStringList{"Surface \"plastic\""}},
        {"not casting shadows, shadows accepted", true, false, true, 1, 1,
         QStringList{user, named} + hitModes("primitive") + visibility(1) +
             QStringList{"Surface \"plastic\" \"__noshadows\" [0]"}},
        {"without a node, shadows refused", false, false, false, -1, 0,
         QStringList{"Attribute \"identifier\" \"name\" [\"//Skin\"]"} + hitModes("primitive") + visibility(1) +
             QStringList{"Surface \"plastic\" \"__noshadows\" [1]"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OxNode node;
        node.setName(QStringLiteral("Box"));
        node.getShadowControl()->setBoolValue(row.castsShadow);
        OxShaderMaterial material;
        material.setName(QStringLiteral("Skin"));
        if (row.opacityMapped)
            qobject_cast<OxNumericProperty*>(material.getOpacityProperty())->setMap(new OxTexture(QStringLiteral("holes.tif")));
        // A negative value adds no property, so the script meets a material that lacks it.
        const auto addBool = [&](const char* name, int value) {
            if (value < 0)
                return;
            auto* property = new OxBoolProperty;
            property->setName(QLatin1String(name));
            property->setBoolValue(value != 0);
            material.addProperty(property);
        };
        addBool("Raytrace", row.raytrace);
        addBool("Accept Shadows", row.acceptShadows);
        auto* shader = new OxRSLShader;
        material.addShader(shader);
        shader->setShaderType(OxRSLShader::Surface);
        shader->setShaderFile(QStringLiteral("plastic"));
        ASSERT_TRUE(shader->setRenderTimeFile(script));

        AttributeScriptRenderer& renderer = activeAttributeScriptRenderer();
        renderer.currentNode = row.node ? &node : nullptr;
        renderer.startRecording();
        renderer.DiDeclare(oxDiToken("__noshadows"), oxDiToken("float"));
        material.setShader(OxRenderSettings(&renderer, nullptr));
        EXPECT_EQ(attributeAndShaderLines(renderer.issued()), row.lines);
        // The node is a local of this row, while the renderer goes on to the next.
        renderer.currentNode = nullptr;
    }
}

TEST(AttributeScriptRender, theLightScriptTurnsEachIlluminationIntoItsTwoTokens)
{
    QTemporaryDir dir;
    const QString script = attributeScriptFile(dir, "T_LIGHT_ATTR");
    // Item of "Illumination", then __nonspecular and __nondiffuse.
    const struct {
        const char* item;
        int nonSpecular;
        int nonDiffuse;
    } rows[] = {{"On", 0, 0}, {"Diffuse Only", 1, 0}, {"Specular Only", 0, 1}, {"Dimmed", 1, 1}};
    // A token is 1 when the light leaves that kind out: Diffuse Only has no specular part, so it
    // expects 1 and 0. Dimmed sets both.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        OxShaderLight light;
        light.setName(QStringLiteral("Lamp"));
        light.setLightType(OxShaderLight::SpotLight);
        auto* illumination = new OxEnumProperty;
        illumination->setName(QStringLiteral("Illumination"));
        for (const char* item : {"Off", "On", "Diffuse Only", "Specular Only", "Dimmed"})
            illumination->addItem(QLatin1String(item));
        // Looked up by its text, so the rows do not rely on the order of the items. Off is an item
        // without a row.
        illumination->setValue(illumination->findItem(QLatin1String(row.item)));
        light.addProperty(illumination);
        OxTSharedPointer<OxRSLShader> shader(new OxRSLShader);
        light.addShader(shader.get());
        shader->setShaderType(OxRSLShader::Light);
        shader->setShaderFile(QStringLiteral("beam"));
        ASSERT_TRUE(shader->setRenderTimeFile(script));

        AttributeScriptRenderer& renderer = activeAttributeScriptRenderer();
        renderer.startRecording();
        renderer.DiDeclare(oxDiToken("__nonspecular"), oxDiToken("float"));
        renderer.DiDeclare(oxDiToken("__nondiffuse"), oxDiToken("float"));
        light.create(OxRenderSettings(&renderer, nullptr), QString());
        const QStringList lines = attributeAndShaderLines(renderer.issued());
        ASSERT_FALSE(lines.isEmpty());
        // The light call must be the last kept line, so its attributes have to be issued before
        // it.
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("LightSource \"beam\"")));
        EXPECT_TRUE(lines.last().contains(
            QStringLiteral("\"__nonspecular\" [%1] \"__nondiffuse\" [%2]").arg(row.nonSpecular).arg(row.nonDiffuse)))
            << lines.join(QLatin1Char('\n')).toStdString();
        // A light is identified by its plain name, without the slash that a material's identifier
        // starts with.
        EXPECT_TRUE(lines.contains(QStringLiteral("Attribute \"identifier\" \"name\" [\"Lamp\"]")))
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}
