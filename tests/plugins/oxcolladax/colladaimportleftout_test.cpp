/*
 * Builds small COLLADA documents from text fragments, imports them, and checks the result code,
 * the error or the logged warnings, and what stands in the scene afterwards. The helpers nest:
 * float sources and accessors go into geometries, skins, morphs and animations, and a document
 * wraps these as libraries followed by the nodes of one visual scene. The fragments find each
 * other only through literal ids such as "tri", "tri2", "skin", "morph", "m" and "bone", so
 * renaming one means renaming its references too. The tests share the global scene and a log that
 * keeps growing, so table cases clear the scene first, and warnings are read from the log length
 * noted before the import.
 */
#include "colladaimportfixture.h"
#include "oxfloatproperty.h"
#include "oximportmgr.h"
#include "oxlight.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxvertexmesh.h"

#include <QRegularExpression>

// Documents of other programs: refused with a reason when nothing can come of
// them, otherwise imported with one warning that counts what the scene did
// not receive.
namespace {

// `id` is the id of the array element, not of the source around it. The array has to hold count *
// stride values, and `params` should name as many components as the stride.
QByteArray accessor(const QByteArray& id, int count, int stride, const QByteArray& params)
{
    return "<technique_common><accessor source=\"#" + id + "\" count=\"" + QByteArray::number(count) + "\" stride=\"" +
           QByteArray::number(stride) + "\">" + params + "</accessor></technique_common>";
}

// `values` must hold count * stride numbers parted by spaces; nothing here checks that. The source
// takes `id` and its array `id` + "-a": inputs refer to the first, the accessor to the second. For
// "tri-pos" with count 3 and stride 3 the array "tri-pos-a" announces 9 numbers and the accessor
// reads them as 3 triples.
QByteArray floatSource(const QByteArray& id, const QByteArray& values, int count, int stride, const QByteArray& params)
{
    return "<source id=\"" + id + "\"><float_array id=\"" + id + "-a\" count=\"" + QByteArray::number(count * stride) + "\">" +
           values + "</float_array>" + accessor(id + "-a", count, stride, params) + "</source>";
}

// Three components, so it belongs to sources with a stride of 3.
const QByteArray xyz = "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/>";

// A one-triangle geometry `id` whose triangle uses the material symbol "m".
QByteArray triangle(const QByteArray& id, const QByteArray& positions = "0 0 0 1 0 0 0 1 0")
{
    // Every inner id starts with `id`, so "tri" and "tri2" can stand in one document without
    // clashing. The VERTEX input leads to the vertices element, and that one to the positions;
    // `positions` must be nine numbers, since the count and stride are fixed at 3.
    return "<geometry id=\"" + id + "\" name=\"" + id + "\"><mesh>" + floatSource(id + "-pos", positions, 3, 3, xyz) +
           "<vertices id=\"" + id + "-v\"><input semantic=\"POSITION\" source=\"#" + id +
           "-pos\"/></vertices><triangles count=\"1\" material=\"m\"><input semantic=\"VERTEX\" source=\"#" + id +
           "-v\" offset=\"0\"/><p>0 1 2</p></triangles></mesh></geometry>";
}

// The triangle "tri" with a colour at each corner.
QByteArray colouredTriangle()
{
    const QByteArray rgb =
        "<param name=\"R\" type=\"float\"/><param name=\"G\" type=\"float\"/><param name=\"B\" type=\"float\"/>";
    // VERTEX and COLOR share offset 0, so each number in the index list picks a position and a
    // colour together: index 1 is the corner 1 0 0 with the colour 0 1 0.
    return "<geometry id=\"tri\" name=\"tri\"><mesh>" + floatSource("tri-pos", "0 0 0 1 0 0 0 1 0", 3, 3, xyz) +
           floatSource("tri-col", "1 0 0 0 1 0 0 0 1", 3, 3, rgb) +
           "<vertices id=\"tri-v\"><input semantic=\"POSITION\" source=\"#tri-pos\"/></vertices><triangles count=\"1\" "
           "material=\"m\"><input semantic=\"VERTEX\" source=\"#tri-v\" offset=\"0\"/><input semantic=\"COLOR\" "
           "source=\"#tri-col\" offset=\"0\"/><p>0 1 2</p></triangles></mesh></geometry>";
}

// `tool`: the authoring tool the asset names, none when empty.
QByteArray document(const QByteArray& libraries, const QByteArray& nodes, const QByteArray& sceneId = "scene",
                    const QByteArray& tool = QByteArray())
{
    // The contributor has to come before the unit and the up axis, as the schema orders the
    // children of an asset.
    const QByteArray contributor =
        tool.isEmpty() ? QByteArray() : "<contributor><authoring_tool>" + tool + "</authoring_tool></contributor>";
    // `sceneId` is written both as the scene's id and as the reference to it, which keeps the two
    // in step. The unit is the centimetre and Y is up, as in the fixture's default asset.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
           "<asset>" +
           contributor + "<unit name=\"cm\" meter=\"0.01\"/><up_axis>Y_UP</up_axis></asset>\n" + libraries +
           "<library_visual_scenes><visual_scene id=\"" + sceneId + "\">" + nodes +
           "</visual_scene></library_visual_scenes>\n<scene><instance_visual_scene url=\"#" + sceneId +
           "\"/></scene>\n</COLLADA>\n";
}

// A skin of another program's rig (a joint without this program's rig data) over `geometry`.
QByteArray foreignSkin(const QByteArray& geometry)
{
    // The same sixteen numbers serve as the bind shape matrix and as the joint's inverse bind
    // matrix, so neither moves the vertices.
    const QByteArray identity = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";
    // The weights fit a geometry of exactly three vertices. Each has one influence, hence the
    // vcount 1 1 1, and the index list holds three pairs of joint and weight: 0 0 means joint
    // "bone" with weight 1. `geometry` is only an id: it may name a morph controller, or nothing
    // at all, as "absent" does.
    return "<library_controllers><controller id=\"skin\"><skin source=\"#" + geometry + "\"><bind_shape_matrix>" + identity +
           "</bind_shape_matrix><source id=\"skin-j\"><Name_array id=\"skin-j-a\" count=\"1\">bone</Name_array>" +
           accessor("skin-j-a", 1, 1, "<param name=\"JOINT\" type=\"name\"/>") + "</source>" +
           floatSource("skin-b", identity, 1, 16, "<param name=\"TRANSFORM\" type=\"float4x4\"/>") +
           floatSource("skin-w", "1", 1, 1, "<param name=\"WEIGHT\" type=\"float\"/>") +
           "<joints><input semantic=\"JOINT\" source=\"#skin-j\"/><input semantic=\"INV_BIND_MATRIX\" "
           "source=\"#skin-b\"/></joints><vertex_weights count=\"3\"><input semantic=\"JOINT\" source=\"#skin-j\" "
           "offset=\"0\"/><input semantic=\"WEIGHT\" source=\"#skin-w\" offset=\"1\"/><vcount>1 1 1</vcount><v>0 0 0 0 0 "
           "0</v></vertex_weights></skin></controller></library_controllers>";
}

// The skin's name array finds the joint by its sid, the skeleton element by its id, so the node
// carries "bone" as both. The second node works only beside a controller with the id "skin".
const QByteArray skinnedNodes = "<node id=\"bone\" name=\"bone\" sid=\"bone\" type=\"JOINT\"/>"
                                "<node id=\"skinned\" name=\"skinned\"><instance_controller url=\"#skin\">"
                                "<skeleton>#bone</skeleton></instance_controller></node>";

// Keys of the node "moved"'s translate on `axis`.
QByteArray animation(const QByteArray& id, const char* axis)
{
    // Two keys: value 0 at time 0 and value 5 at time 1. `id` prefixes the sources and the sampler
    // so that several animations can share a document. The target is fixed to the node id "moved"
    // and the sid "location", and `axis` picks the component, so each call adds one channel.
    return "<animation id=\"" + id + "\">" + floatSource(id + "-in", "0 1", 2, 1, "<param name=\"TIME\" type=\"float\"/>") +
           floatSource(id + "-out", "0 5", 2, 1, "<param name=\"X\" type=\"float\"/>") + "<sampler id=\"" + id +
           "-s\"><input semantic=\"INPUT\" source=\"#" + id + "-in\"/><input semantic=\"OUTPUT\" source=\"#" + id +
           "-out\"/></sampler><channel source=\"#" + id + "-s\" target=\"moved/location." + axis + "\"/></animation>";
}

// The sid "location" is what the animation channels address; without it their target would lead
// nowhere.
const QByteArray movedNode = "<node id=\"moved\" name=\"moved\"><translate sid=\"location\">1 2 3</translate></node>";

// A material "m" whose colour is the image file `file`.
QByteArray texturedMaterial(const QByteArray& file)
{
    // The file is reached through a chain of names: material "m", effect "fx", sampler "samp",
    // surface "surf", image "img", then `file`. A break at any link would keep the file name from
    // being reached, and a case about a file not found would test something else.
    return "<library_images><image id=\"img\"><init_from>" + file +
           "</init_from></image></library_images><library_effects><effect id=\"fx\"><profile_COMMON>"
           "<newparam sid=\"surf\"><surface type=\"2D\"><init_from>img</init_from></surface></newparam>"
           "<newparam sid=\"samp\"><sampler2D><source>surf</source></sampler2D></newparam><technique sid=\"t\"><phong>"
           "<diffuse><texture texture=\"samp\" texcoord=\"uv\"/></diffuse></phong></technique></profile_COMMON></effect>"
           "</library_effects><library_materials><material id=\"m\" name=\"m\"><instance_effect url=\"#fx\"/></material>"
           "</library_materials>";
}

// The symbol "m" is the one the triangle's primitives name; the target is the material's id. A
// document without a material library leaves that target open, as the vertex colour case does,
// which still expects only the warning about colours.
const QByteArray shapedNode = "<node id=\"shaped\" name=\"shaped\"><instance_geometry url=\"#tri\"><bind_material>"
                              "<technique_common><instance_material symbol=\"m\" target=\"#m\"/></technique_common>"
                              "</bind_material></instance_geometry></node>";

// A morph of `source` (the triangle "tri" or a controller over it) towards "tri2" at `weight`.
QByteArray morphController(const char* weight, const QByteArray& source = "tri")
{
    // There is one target, so the target list and the weight list each hold one entry. `weight`
    // goes into the array as text, which is why it is a string. `source` may name a controller
    // instead of a geometry, which puts the morph on top of a skin.
    return "<library_controllers><controller id=\"morph\"><morph source=\"#" + source +
           "\" method=\"RELATIVE\">"
           "<source id=\"morph-t\"><IDREF_array id=\"morph-t-a\" count=\"1\">tri2</IDREF_array>" +
           accessor("morph-t-a", 1, 1, "<param name=\"MORPH_TARGET\" type=\"IDREF\"/>") + "</source>" +
           floatSource("morph-w", weight, 1, 1, "<param name=\"MORPH_WEIGHT\" type=\"float\"/>") +
           "<targets><input semantic=\"MORPH_TARGET\" source=\"#morph-t\"/><input semantic=\"MORPH_WEIGHT\" "
           "source=\"#morph-w\"/></targets></morph></controller></library_controllers>";
}

const QByteArray ambientLight = "<library_lights><light id=\"amb\"><technique_common><ambient><color>0.2 0.2 0.2</color>"
                                "</ambient></technique_common></light></library_lights>";

class ColladaImportLeftOutTest : public ColladaImportFixture {};

// Each case is one document with its expected outcome. A refusal must give its reason as the
// manager's last error; a successful import must log exactly one matching warning, or none when
// the message is empty.
TEST_F(ColladaImportLeftOutTest, WhatTheSceneDidNotReceiveIsRefusedOrWarnedOf)
{
    const QByteArray geometry = "<library_geometries>" + triangle("tri") + "</library_geometries>";
    const struct {
        // The name decides the extension too: "plain.DAE" and "mixed.Dae" must import just as a
        // lower-case one does. Most messages repeat the name, so both change together.
        const char* file;
        QByteArray text;
        // Zero means the import succeeded; the refusals here expect ImportFailed.
        unsigned result;
        const char* message; // a regular expression: the error of a refusal, else the one warning (empty: none)
        // The names listed must be present, but others beside them do not fail the case. Only an
        // empty list is strict: the scene must then hold no node at all.
        QStringList nodes;   // that the scene holds afterwards
    } cases[] = {
        {"plain.DAE", document("", movedNode), 0, "", {"moved"}},
        {"mixed.Dae", document("", movedNode), 0, "", {"moved"}},
        {"spaced.dae", document("", movedNode, "Array Test 001"), 0, "", {"moved"}},
        {"sceneless.dae",
         "<?xml version=\"1.0\"?>\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">" +
             geometry + "</COLLADA>\n",
         OxCOLLADAImporter::ImportFailed,
         "sceneless\\.dae holds no visual scene: there is nothing to import\\.$",
         {}},
        {"emptyscene.dae",
         document(geometry, ""),
         OxCOLLADAImporter::ImportFailed,
         "Nothing could be made of the visual scene of .*emptyscene\\.dae\\.$",
         {}},
        // The joint stands; the mesh of a skin over no geometry is named.
        {"unplaced.dae",
         document(foreignSkin("absent"), skinnedNodes),
         0,
         "unplaced\\.dae: 1 mesh\\(es\\) could not be placed: skinned\\.$",
         {"bone"}},
        {"nothingmade.dae",
         document(foreignSkin("absent"), "<node id=\"skinned\" name=\"skinned\"><instance_controller url=\"#skin\"/></node>"),
         OxCOLLADAImporter::ImportFailed,
         "Nothing could be made of the visual scene of .*nothingmade\\.dae\\. Meshes that could not be placed: skinned\\.$",
         {}},
        {"foreignskin.dae",
         document(geometry + foreignSkin("tri"), skinnedNodes),
         0,
         "foreignskin\\.dae: 1 skinned mesh\\(es\\) whose rig this program did not write arrived as plain node\\(s\\)\\.$",
         {"skinned", "bone"}},
        // A figure this program wrote for other programs: the warning names the profile that keeps it posable.
        {"standardfigure.dae",
         document(geometry + foreignSkin("tri"), skinnedNodes, "scene", "Nuvora 4.2"),
         0,
         "standardfigure\\.dae: 1 skinned mesh\\(es\\) of a Standard-profile export arrived as plain skinned mesh\\(es\\): "
         "export in the OXA profile to bring a figure back posable\\.$",
         {"skinned", "bone"}},
        {"othertool.dae",
         document(geometry + foreignSkin("tri"), skinnedNodes, "scene", "Nuvorama 1.0"),
         0,
         "othertool\\.dae: 1 skinned mesh\\(es\\) whose rig this program did not write",
         {"skinned", "bone"}},
        {"animated.dae",
         document("<library_animations><animation id=\"all\">" + animation("x", "X") + animation("y", "Y") +
                      "</animation></library_animations>",
                  movedNode),
         0,
         "animated\\.dae: 2 animation channel\\(s\\) not read: only keys in this program's property extras are\\.$",
         {"moved"}},
        {"instanced.dae",
         document("<library_nodes><node id=\"lib\" name=\"lib\"/></library_nodes>",
                  "<node id=\"holder\" name=\"holder\"><instance_node url=\"#lib\"/></node>" + movedNode),
         0,
         "instanced\\.dae: 1 <instance_node> reference\\(s\\) not followed\\.$",
         {"holder", "moved"}},
        {"untextured.dae",
         document(texturedMaterial("nowhere.png") + geometry, shapedNode),
         0,
         "untextured\\.dae: 1 texture file\\(s\\) not found: \\S*nowhere\\.png\\.$",
         {"shaped"}},
        {"coloured.dae",
         document("<library_geometries>" + colouredTriangle() + "</library_geometries>", shapedNode),
         0,
         "coloured\\.dae: 1 mesh\\(es\\) with vertex colours left out\\.$",
         {"shaped"}},
        {"ambient.dae",
         document(ambientLight, "<node id=\"sky\" name=\"sky\"><instance_light url=\"#amb\"/></node>"),
         0,
         "ambient\\.dae: 1 ambient light\\(s\\) left out: the scene has no ambient colour\\.$",
         {"sky"}},
        {"attenuated.dae",
         document("<library_lights><light id=\"bulb\"><technique_common><point><color>1 1 1</color>"
                  "<quadratic_attenuation>0.5</quadratic_attenuation></point></technique_common></light>"
                  "<light id=\"cone\"><technique_common><spot><color>1 1 1</color><falloff_angle>30</falloff_angle>"
                  "<falloff_exponent>0.15</falloff_exponent></spot></technique_common></light></library_lights>",
                  "<node id=\"b\" name=\"b\"><instance_light url=\"#bulb\"/></node>"
                  "<node id=\"c\" name=\"c\"><instance_light url=\"#cone\"/></node>"),
         0,
         "attenuated\\.dae: 1 light\\(s\\) with a quadratic attenuation this program does not keep\\. 1 spot "
         "light\\(s\\) whose fall-off exponent gives way to the one their cone gives\\.$",
         {"b", "c"}},
        {"morphed.dae",
         document("<library_geometries>" + triangle("tri") + triangle("tri2", "0 0 1 1 0 0 0 1 0") + "</library_geometries>" +
                      morphController("0.5"),
                  "<node id=\"morphed\" name=\"morphed\"><instance_controller url=\"#morph\"/></node>"),
         0,
         "",
         {"morphed"}},
    };
    // The import goes through the manager, not through the fixture's importFile, because the error
    // text of a refusal is read from the manager.
    OxImportMgr* manager = oxApp->getImportMgr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        oxScene->clear();
        // The log keeps the lines of earlier cases, so its length before the import marks where
        // this case's own text begins.
        const int logged = oxtest::readLog().size();
        const QString path = writeFile(QLatin1String(c.file), c.text);
        EXPECT_EQ(manager->importFile(path), c.result) << manager->getLastError().toStdString();
        // The pattern may match anywhere in the text, so the directory before the file name does
        // not matter. A closing $ pins the end, which also proves that no further sentence
        // follows; "othertool.dae" has none and checks only the beginning.
        const QRegularExpression message(QLatin1String(c.message));
        // Warnings are counted by log line, not by sentence: "attenuated.dae" reports two kinds of
        // light in one line and so still counts as one warning.
        const QStringList warnings = oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: "));
        if (c.result != 0) {
            // Only the error counts for a refusal; warnings logged on the way are not checked.
            EXPECT_TRUE(message.match(manager->getLastError()).hasMatch()) << manager->getLastError().toStdString();
        } else if (*c.message) {
            // An assertion that stops the test, because first() below needs a list that is not
            // empty. The remaining cases are then not run.
            ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(message.match(warnings.first()).hasMatch()) << warnings.first().toStdString();
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        }
        QStringList names;
        for (OxNode* node : oxScene->getNodeList())
            names << node->getName();
        for (const QString& name : c.nodes)
            EXPECT_TRUE(names.contains(name)) << name.toStdString() << " in " << names.join(QLatin1Char(' ')).toStdString();
        if (c.nodes.isEmpty())
            EXPECT_TRUE(names.isEmpty()) << names.join(QLatin1Char(' ')).toStdString();
    }
}

// A morph over a skin morphs the skin's mesh: the node comes in with that
// mesh, the morph and its weight, and the warning names the skin left out.
TEST_F(ColladaImportLeftOutTest, AMorphOverASkinBringsTheSkinsMeshWithTheMorph)
{
    // The references run from the node to "morph", from there to "skin" and on to "tri", with
    // "tri2" as the target. The skeleton is given on the instance of the morph, since the skin has
    // no instance of its own.
    const QByteArray text = document("<library_geometries>" + triangle("tri") + triangle("tri2", "0 0 1 1 0 0 0 1 0") +
                                         "</library_geometries>" + foreignSkin("tri") + morphController("0.5", "skin"),
                                     "<node id=\"bone\" name=\"bone\" sid=\"bone\" type=\"JOINT\"/>"
                                     "<node id=\"morphed\" name=\"morphed\"><instance_controller url=\"#morph\">"
                                     "<skeleton>#bone</skeleton></instance_controller></node>");
    const int logged = oxtest::readLog().size();
    // This calls the importer directly, without the manager; its warning is expected in the log
    // all the same.
    ASSERT_EQ(importFile(writeFile(QStringLiteral("skinmorph.dae"), text)), 0U);
    const QStringList warnings = oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: "));
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.first().contains(
        QStringLiteral("1 skinned mesh(es) whose rig this program did not write arrived as plain node(s).")))
        << warnings.first().toStdString();
    OxNode* morphed = node(QStringLiteral("morphed"));
    // The checks run from left to right, so a missing node or object ends the test before it is
    // used.
    ASSERT_TRUE(morphed && morphed->getObject() && morphed->getObject()->getCurrentShape());
    EXPECT_EQ(morphed->getObject()->getCurrentShape()->getGeometry()->getNumVertices(), 3);
    OxMorph* morph = nullptr;
    // The loop goes through the modifiers until the first morph. The cast gives null for any other
    // kind, so the morph's place in the list does not matter.
    for (int i = 0; i < morphed->getObject()->getNumModifiers() && !morph; ++i)
        morph = qobject_cast<OxMorph*>(morphed->getObject()->getModifier(i));
    ASSERT_NE(morph, nullptr);
    // Three deltas stand for the three vertices of the target, although "tri2" differs from "tri"
    // only in its first corner: 0 0 1 against 0 0 0.
    EXPECT_EQ(morph->getDeltas()->getNumDeltas(), 3);
    EXPECT_FLOAT_EQ(morph->getValueChannel()->getValue(), 0.5f);
}

// Complements the table's ambient case, which checks the warning and the name: here the node must
// not be a light and must keep its own transform.
TEST_F(ColladaImportLeftOutTest, AnAmbientLightLeavesAPlainNode)
{
    ASSERT_EQ(importFile(writeFile(QStringLiteral("ambient.dae"),
                                   document(ambientLight, "<node id=\"sky\" name=\"sky\"><translate>1 2 3</translate>"
                                                          "<instance_light url=\"#amb\"/></node>"))),
              0U);
    OxNode* sky = node(QStringLiteral("sky"));
    ASSERT_TRUE(sky);
    EXPECT_FALSE(qobject_cast<OxLight*>(sky)) << sky->metaObject()->className();
    // The translate is 1 2 3, so Y is 2. The document is in centimetres with Y up, and the value
    // is expected to arrive unchanged.
    EXPECT_FLOAT_EQ(sky->getYPosControl()->getValue(), 2.0f);
}

// A morph under a plain instance and under a skin of another program's rig
// comes with the weight its controller gives.
TEST_F(ColladaImportLeftOutTest, MorphsComeWithTheirFileWeights)
{
    const QByteArray geometries =
        "<library_geometries>" + triangle("tri") + triangle("tri2", "0 0 1 1 0 0 0 1 0") + "</library_geometries>";
    // `node` is the node that must carry the morph: the morph's own instance in the first case,
    // the skin's in the other two. For "skinfirst.dae" the closing tag of the skin's library and
    // the opening tag of the morph's are cut out, which joins them into one library where the skin
    // refers to a controller that comes later.
    const struct {
        const char* file;
        QByteArray text;
        const char* node;
    } cases[] = {
        {"morphed.dae",
         document(geometries + morphController("0.5"),
                  "<node id=\"morphed\" name=\"morphed\"><instance_controller url=\"#morph\"/></node>"),
         "morphed"},
        {"skinnedmorph.dae", document(geometries + morphController("0.5") + foreignSkin("morph"), skinnedNodes), "skinned"},
        // The skin listed before its morph, in one library.
        {"skinfirst.dae",
         document(geometries + QByteArray(foreignSkin("morph")).replace("</library_controllers>", "") +
                      QByteArray(morphController("0.5")).replace("<library_controllers>", ""),
                  skinnedNodes),
         "skinned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Two cases make a node called "skinned"; without clearing, the lookup by name could find
        // the one of the case before.
        oxScene->clear();
        ASSERT_EQ(importFile(writeFile(QLatin1String(c.file), c.text)), 0U);
        OxNode* made = node(QLatin1String(c.node));
        ASSERT_TRUE(made && made->getObject() && made->getObject()->getCurrentShape());
        EXPECT_EQ(made->getObject()->getCurrentShape()->getGeometry()->getNumVertices(), 3);
        // All morphs are collected instead of stopping at the first, so a morph that came in twice
        // fails the size check.
        QList<OxMorph*> morphs;
        for (int i = 0; i < made->getObject()->getNumModifiers(); ++i) {
            if (auto* morph = qobject_cast<OxMorph*>(made->getObject()->getModifier(i)))
                morphs << morph;
        }
        ASSERT_EQ(morphs.size(), 1);
        // The weight must be the file's 0.5 whether or not a skin lies over the morph.
        EXPECT_FLOAT_EQ(morphs.first()->getValueChannel()->getValue(), 0.5f);
    }
}

} // namespace
