/*
 * Checks how materials and their maps become shaders, material resources, textures and embedded
 * images. ShaderScene collects materials, textures and props, encodes the props into one file and
 * returns the decoded blocks. A table of cases covers sharing, the choice of layers and
 * resampling, and a last test opens the embedded images with Python's PIL to check their pixels
 * independently. The tests need a folder that can be written to, since source images and the
 * exported scene are stored there.
 */
#include "oxdefaultmaterial.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxnodeencoder.h"
#include "oxpolymesh.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"
#include "oxu3doutfile.h"
#include "oxu3dtools.h"
#include "u3dtesttriangle.h"

#include "u3dlittexture.h"
#include "u3dmaterial.h"
#include "u3dmodifierchain.h"
#include "u3dtexturecontinuation.h"
#include "u3dtexturedeclaration.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A scene of props, each a triangle in its materials, and the textures the
// materials map, written through the node encoder.
class ShaderScene {
public:
    explicit ShaderScene(const QString& folder) : m_folder(folder) {}

    // Makes a new material on every call, even for a name used before. The scene keeps a shared
    // pointer to it, so the returned raw pointer stays valid while the scene lives, even when the
    // vector grows.
    OxDefaultMaterial* material(const QString& name)
    {
        m_materials.emplace_back(new OxDefaultMaterial(name));
        return m_materials.back().get();
    }
    // A texture of an image of that size, a red left half and a blue right
    // half over a green bottom row; an empty size names a missing file.
    OxTexture* texture(const QString& name, QSize size)
    {
        const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!size.isEmpty()) {
            QImage image(size, QImage::Format_RGB32);
            // The bottom row is tested first and is green across the full width. At 8 by 4, row 3
            // is green, and above it columns 0 to 3 are red and 4 to 7 are blue, so a flip or a
            // mirrored image changes the corners.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    image.setPixel(x, y,
                                   y == size.height() - 1 ? qRgb(0, 255, 0)
                                   : x < size.width() / 2 ? qRgb(255, 0, 0)
                                                          : qRgb(0, 0, 255));
            // Saved before the texture is made from the path, so that the file is there whenever
            // the texture loads it.
            image.save(path);
        }
        m_textures.emplace_back(new OxTexture(path));
        return m_textures.back().get();
    }
    // The node belongs to this object and is never added to oxScene; write encodes it directly.
    void prop(const QString& name, std::initializer_list<OxMaterial*> materials)
    {
        m_nodes.emplace_back(new OxNode(name));
        m_nodes.back()->setObject(oxtest::makeMeshObject(name, name, u3dTestTriangle(), materials));
    }
    QJsonObject write(bool resample = true, int maximum = 1024)
    {
        const QString path = m_folder + QStringLiteral("/scene.u3d");
        OxU3DOutFile file;
        // Both options are set before the first prop is encoded, so they hold for every map.
        file.setResampleMaps(resample);
        file.setMaximumImageSize(maximum);
        // Props are encoded in the order they were added, which fixes the order of the shaders and
        // textures that the cases list.
        for (const auto& node : m_nodes)
            OxNodeEncoder(node.get()).encode(file);
        EXPECT_EQ(file.writeFile(path), 0);
        return oxtest::walkU3DFile(path, m_folder);
    }

private:
    QString m_folder;
    std::vector<OxTSharedPointer<OxDefaultMaterial>> m_materials;
    std::vector<OxTSharedPointer<OxTexture>> m_textures;
    // Declared last and so destroyed first: the nodes go before the textures and materials they
    // use.
    std::vector<std::unique_ptr<OxNode>> m_nodes;
};

// One scene and the shaders, materials and textures it must decode to, each list in file order.
struct ShaderCase {
    const char* name;
    // Fills an empty scene; the loop then writes it with the case's own resample choice.
    std::function<void(ShaderScene&)> build;
    bool resample;
    // Per shader: its material resource, layer texture (empty: none),
    // channels and alpha channels.
    std::vector<std::tuple<QString, QString, int, int>> shaders;
    QStringList materials;
    // Per texture: its name, image type, width, height and image channels.
    std::vector<std::tuple<QString, int, int, int, QJsonArray>> textures;
};

// A texture is named by its image's file name, without the folder it has on this machine.
QString mapName(const char* name)
{
    // The image's path holds a temporary folder that differs on each run, so an expected name
    // could not be a constant if the folder were part of it.
    return QString::fromLatin1(name) + QStringLiteral(".png");
}

TEST(U3DShaders, ResourcesAndTexturesAreSharedAndLayeredByMaps)
{
    QTemporaryDir folder;
    const QString skin = mapName("skin"), mask = mapName("mask"), big = mapName("big"), missing = mapName("missing");
    // The bits of the image channels. A texture's image type is the union of its images' bits:
    // 0x0E for colour alone, 0x01 for opacity alone and 0x0F for both.
    constexpr int rgb = 0x08 | 0x04 | 0x02, alpha = 0x01;
    // Shader channels are a bit for each layer: a colour map alone sets 0x1, layer 0, while an
    // opacity map moves the texture to layer 1, so 0x2 appears in both masks. A 3 by 3 mask beside
    // an 8 by 4 colour map shares the size of the colour map. Resampling keeps the proportions:
    // 4096 by 2048 into a maximum of 1024 is a quarter of each side, 1024 by 512.
    const ShaderCase cases[] = {
        {"two models share one material: two shaders, one resource",
         [](ShaderScene& s) {
             OxMaterial* shared = s.material("Paint");
             s.prop("BoxA", {shared});
             s.prop("BoxB", {shared});
         },
         true,
         {{"Paint_mat", "", 0, 0}, {"Paint_mat", "", 0, 0}},
         {"Paint_mat"},
         {}},
        {"an opacity map alone is layer 1 of an alpha texture",
         [](ShaderScene& s) {
             OxDefaultMaterial* m = s.material("Veil");
             m->setOpacityMap(s.texture("mask", {8, 4}));
             s.prop("Box", {m});
         },
         true,
         {{"Veil_mat", mask, 0x2, 0x2}},
         {"Veil_mat"},
         {{mask, 0x01, 8, 4, QJsonArray{alpha}}}},
        {"both maps are one RGBA texture of two images",
         [](ShaderScene& s) {
             OxDefaultMaterial* m = s.material("Skin");
             m->setColorMap(s.texture("skin", {8, 4}));
             m->setOpacityMap(s.texture("mask", {3, 3}));
             s.prop("Box", {m});
         },
         true,
         {{"Skin_mat", skin, 0x2, 0x2}},
         {"Skin_mat"},
         {{skin, 0x0F, 8, 4, QJsonArray{rgb, alpha}}}},
        {"a large map is resampled into the maximum size",
         [](ShaderScene& s) {
             OxDefaultMaterial* m = s.material("Wall");
             m->setColorMap(s.texture("big", {4096, 2048}));
             s.prop("Box", {m});
         },
         true,
         {{"Wall_mat", big, 0x1, 0}},
         {"Wall_mat"},
         {{big, 0x0E, 1024, 512, QJsonArray{rgb}}}},
        {"without resampling it keeps its size",
         [](ShaderScene& s) {
             OxDefaultMaterial* m = s.material("Wall");
             m->setColorMap(s.texture("big", {4096, 2048}));
             s.prop("Box", {m});
         },
         false,
         {{"Wall_mat", big, 0x1, 0}},
         {"Wall_mat"},
         {{big, 0x0E, 4096, 2048, QJsonArray{rgb}}}},
        {"one map of two materials is embedded once",
         [](ShaderScene& s) {
             OxTexture* map = s.texture("skin", {8, 4});
             OxDefaultMaterial* a = s.material("Arm");
             OxDefaultMaterial* b = s.material("Leg");
             a->setColorMap(map);
             b->setColorMap(map);
             s.prop("Box", {a, b});
         },
         true,
         {{"Arm_mat", skin, 0x1, 0}, {"Leg_mat", skin, 0x1, 0}},
         {"Arm_mat", "Leg_mat"},
         {{skin, 0x0E, 8, 4, QJsonArray{rgb}}}},
        {"a map that cannot be loaded gives no texture and no layer",
         [](ShaderScene& s) {
             OxDefaultMaterial* m = s.material("Lost");
             m->setColorMap(s.texture("missing", {}));
             s.prop("Box", {m});
         },
         true,
         {{"Lost_mat", "", 0, 0}},
         {"Lost_mat"},
         {}},
    };
    // The cases share one folder, so a later case overwrites the scene and any image of the same
    // name. No case draws an image called missing, so that path stays empty throughout.
    for (const ShaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that no material or prop carries over from the one before.
        ShaderScene scene(folder.path());
        c.build(scene);
        const QJsonObject walk = scene.write(c.resample);

        const QJsonArray shaders = oxtest::u3dBlocksOfType(walk, U3DLitTexture::blockType);
        // A fatal check, because the loop below indexes the decoded shaders by the expected count.
        ASSERT_EQ(shaders.size(), int(c.shaders.size()));
        for (size_t i = 0; i < c.shaders.size(); ++i) {
            const QJsonObject shader = shaders[int(i)].toObject();
            const auto& [material, texture, channels, alphaChannels] = c.shaders[i];
            EXPECT_EQ(shader["material"].toString(), material);
            EXPECT_EQ(shader["channels"].toInt(), channels);
            EXPECT_EQ(shader["alphaChannels"].toInt(), alphaChannels);
            const QJsonArray layers = shader["layers"].toArray();
            // A shader has a layer only if it names a texture, so a map that failed to load must
            // leave none behind.
            ASSERT_EQ(layers.size(), texture.isEmpty() ? 0 : 1);
            if (!texture.isEmpty()) {
                EXPECT_EQ(layers[0].toObject()["texture"].toString(), texture);
                EXPECT_EQ(layers[0].toObject()["repeat"], 3);
                EXPECT_EQ(layers[0].toObject()["blendConstant"], 1);
            }
        }
        // A material used by several props appears once, at the place of its first use.
        EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DMaterial::blockType)), c.materials);

        const QJsonArray declarations = oxtest::u3dBlocksOfType(walk, U3DTextureDeclaration::blockType);
        ASSERT_EQ(declarations.size(), int(c.textures.size()));
        for (size_t i = 0; i < c.textures.size(); ++i) {
            const QJsonObject declaration = declarations[int(i)].toObject();
            const auto& [name, type, width, height, channels] = c.textures[i];
            EXPECT_EQ(declaration["name"].toString(), name);
            EXPECT_EQ(declaration["imageType"], type);
            EXPECT_EQ(declaration["width"], width);
            EXPECT_EQ(declaration["height"], height);
            const QJsonArray images = declaration["images"].toArray();
            // Stops the test on a mismatch, as the loop runs over the decoded images and indexes
            // the expected channels with the same k.
            ASSERT_EQ(images.size(), channels.size());
            for (int k = 0; k < images.size(); ++k) {
                EXPECT_EQ(images[k].toObject()["compression"], 2);
                EXPECT_EQ(images[k].toObject()["channels"], channels[k]);
            }
        }
        // Every texture a layer names is declared, and its chain and images follow.
        const QJsonArray images = oxtest::u3dBlocksOfType(walk, U3DTextureContinuation::blockType);
        // Adds up the expected images of all textures: one with colour and opacity counts as two,
        // so both must have been written.
        int expectedImages = 0;
        for (const auto& texture : c.textures)
            expectedImages += std::get<4>(texture).size();
        EXPECT_EQ(images.size(), expectedImages);
        int textureChains = 0;
        // Models have modifier chains too, so only those of type 2, the texture chains, are
        // counted.
        for (const QJsonValue& chain : oxtest::u3dBlocksOfType(walk, U3DModifierChain::blockType))
            textureChains += chain.toObject()["chainType"] == 2 ? 1 : 0;
        EXPECT_EQ(textureChains, int(c.textures.size()));
    }
}

// What Debian's python3-pil reads of a PNG: its size and the colour of
// three pixels.
QJsonObject pilRead(const QString& path)
{
    // With -c Python puts the path in sys.argv[1]. Converting to RGB gives three numbers for each
    // pixel, even for a single-channel opacity image.
    const char* script = "import json, sys\n"
                         "from PIL import Image\n"
                         "image = Image.open(sys.argv[1]).convert('RGB')\n"
                         "w, h = image.size\n"
                         "print(json.dumps({'size': [w, h], 'topLeft': image.getpixel((0, 0)),"
                         " 'topRight': image.getpixel((w - 1, 0)), 'bottomLeft': image.getpixel((0, h - 1))}))\n";
    // If Python or PIL is not there, the exit code fails the test. The output then parses to an
    // empty object, so the caller's comparisons fail as well and nothing crashes.
    const oxtest::ProcessResult result =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

TEST(U3DShaders, EmbeddedImagesOpenElsewhereFlippedAndSized)
{
    QTemporaryDir folder;
    ShaderScene scene(folder.path());
    OxDefaultMaterial* skin = scene.material("Skin");
    // The mask is smaller than the colour map on purpose, so that it has to be scaled to fit.
    skin->setColorMap(scene.texture("skin", {8, 4}));
    skin->setOpacityMap(scene.texture("mask", {3, 3}));
    scene.prop("Box", {skin});
    const QJsonArray images = oxtest::u3dBlocksOfType(scene.write(), U3DTextureContinuation::blockType);
    // The colour image comes first and the opacity image second; both are indexed below, so a
    // wrong count must end the test here.
    ASSERT_EQ(images.size(), 2);

    // The green bottom row comes first once flipped.
    const QJsonObject colour = pilRead(images[0].toObject()["image"].toString());
    // PIL reads the image from the top. Its first row is the green one that was drawn last, and
    // its last row starts with the red left half that was drawn first.
    EXPECT_EQ(colour["size"].toArray(), (QJsonArray{8, 4}));
    EXPECT_EQ(colour["topLeft"].toArray(), (QJsonArray{0, 255, 0}));
    EXPECT_EQ(colour["bottomLeft"].toArray(), (QJsonArray{255, 0, 0}));
    // The mask was drawn 3 by 3 and must come out 8 by 4, as both images belong to one texture
    // with a single declared size.
    const QJsonObject opacity = pilRead(images[1].toObject()["image"].toString());
    EXPECT_EQ(opacity["size"].toArray(), (QJsonArray{8, 4}));
}

} // namespace
