// Particle emitters: particle systems with their spawn settings, emission
// shapes, orientations and modifiers read from the kit's vocabulary, written
// inside the document's "libraries" extra and read back with their
// animations and the force fields their instances are bound to.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "fcdbasicrotationmodifier.h"
#include "fcdboxposition.h"
#include "fcdcolourtintmodifier.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdemitterinstance.h"
#include "fcdemitteroriented.h"
#include "fcdemitterparticle.h"
#include "fcdentityreference.h"
#include "fcdforcefield.h"
#include "fcdforcewind.h"
#include "fcdgeometry.h"
#include "fcdgeometryinstance.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
#include "fcdmeshposition.h"
#include "fcdocument.h"
#include "fcdparticleagesizemodifier.h"
#include "fcdrandomaccelmodifier.h"
#include "fcdrandomoffsetmodifier.h"
#include "fcdrotationmodifier.h"
#include "fcdscenenode.h"
#include "fcdsphereoriented.h"
#include "fcdsphereposition.h"
#include "fcdtranslationmodifier.h"
#include "fcdvelocityalignmodifier.h"
#include "fustringconversion.h"
#include "oxcolladatools.h"

namespace {

using Entry = FASReportLog::Entry;

// Whole numbers print without a fraction, so a plain 4 gives "4" and an animated one "4~". Tests
// compare these texts literally, so a change of the format here shows up in many expected strings.
std::string EmitterValueText(FCDParameterAnimatableFloat& value)
{
    return FUStringConversion::ToString(value.Get()) + (value.IsAnimated() ? "~" : "");
}
// One mark stands for the whole vector: a colour with just its second component driven prints as
// "1 0.5 0.25 1~". Which component has the curve must be checked through GetCurves, as the
// read-back test does.
template <class Parameter> std::string EmitterVectorText(Parameter& value)
{
    return FUStringConversion::ToString(value.Get()) + (value.IsAnimated() ? "~" : "");
}

// Every value of a particle system as "name=value" lines ("~" marks an
// animated value), so two systems compare line by line.
std::vector<std::string> DescribeParticleSystem(FCDEmitterParticle& p)
{
    // These nine lines come out for every system, whatever its flags say. A value that was set but
    // is not written to the file because of the flags therefore makes the written and the read
    // system differ.
    std::vector<std::string> lines = {
        "flags=" + FUStringConversion::ToString(p.GetParticleFlags()),
        "life=" + EmitterValueText(p.GetPartLife()) + " var " + FUStringConversion::ToString(p.GetLifeVariation()),
        "size=" + EmitterValueText(p.GetPartSize()) + " var " + FUStringConversion::ToString(p.GetSizeVariation()),
        "speed=" + EmitterValueText(p.GetPartSpeed()) + " var " + FUStringConversion::ToString(p.GetSpeedVariation()),
        "color=" + EmitterVectorText(p.GetInitColor()),
        "color_var=" + EmitterVectorText(p.GetInitColorVariation()),
        "birth=" + EmitterValueText(p.GetBirthTotal()) + " rate " + EmitterValueText(p.GetBirthRate()),
        "spawn=" + FUStringConversion::ToString(int32_t(p.GetSpawnCount())) + " x" +
            FUStringConversion::ToString(int32_t(p.GetSpawnMultiplier())) + " var " +
            FUStringConversion::ToString(p.GetSpawnMultVariation()) + " percent " + EmitterValueText(p.GetSpawnPercent()),
        "chaos=" + EmitterValueText(p.GetSpeedChaos()) + " " + EmitterValueText(p.GetDirectionChaos()),
    };
    // The order from here on is fixed: shape, orientation, then one line per modifier, with absent
    // parts giving no line. Tests that look at the last one or two lines rely on it.
    if (FCDPositionObject* shape = p.GetEmissionShape()) {
        std::string line = "shape " + FUStringConversion::ToString(int32_t(shape->GetPositionType())) + ":";
        // The casts are tried one after another without else, so a shape that matches two of them
        // gets both parts on its line. A box that is also an area shows width and length first and
        // then its height.
        if (auto* area = dynamic_cast<FCDAreaPosition*>(shape))
            line += " " + EmitterValueText(area->GetWidth()) + " " + EmitterValueText(area->GetLength());
        if (auto* box = dynamic_cast<FCDBoxPosition*>(shape))
            line += " " + EmitterValueText(box->GetHeight());
        if (auto* sphere = dynamic_cast<FCDSpherePosition*>(shape))
            line += " " + EmitterValueText(sphere->GetMinRadius()) + " " + EmitterValueText(sphere->GetMaxRadius());
        // The # is printed even when no geometry is named, so a mesh shape without url gives
        // "shape 4: #".
        if (auto* mesh = dynamic_cast<FCDMeshPosition*>(shape))
            line += " #" + mesh->GetGeometry().GetFragment() + (mesh->IsRegular() ? " regular" : "");
        lines.push_back(line);
    }
    if (FCDEmitterObject* orientation = p.GetOrientation()) {
        std::string line = "orientation " + FUStringConversion::ToString(int32_t(orientation->GetOrientationType())) + ":";
        // The sphere is the one orientation with values to show here. Others end at the colon, as
        // "orientation 2:" does for match_emitter.
        if (auto* sphere = dynamic_cast<FCDSphereOriented*>(orientation))
            line += " " + EmitterValueText(sphere->GetRollMin()) + " " + EmitterValueText(sphere->GetRollMax()) + " " +
                    EmitterValueText(sphere->GetYawMin()) + " " + EmitterValueText(sphere->GetYawMax());
        lines.push_back(line);
    }
    for (size_t i = 0; i < p.GetModifierCount(); ++i) {
        // A modifier that matches none of the casts below still gives its kind and flags. Its
        // presence and place in the list are then compared, though not its own values.
        FCDParticleModifier* m = p.GetModifier(i);
        std::string line = "modifier " + FUStringConversion::ToString(int32_t(m->GetModifierType())) + " flags " +
                           FUStringConversion::ToString(m->GetModifierFlags()) + ":";
        if (auto* basic = dynamic_cast<FCDBasicRotationModifier*>(m))
            line += " " + EmitterValueText(basic->GetRotSpeed()) + " " + EmitterVectorText(basic->GetRotAxis());
        // Five scalars come before the axis: the initial rotation, its variation, the speed, its
        // variation and the axis variation. In "0 0 0 0 0 0.6 0 0.8" the first five numbers are
        // those and the last three are the axis.
        if (auto* r = dynamic_cast<FCDRotationModifier*>(m))
            line += " " + EmitterValueText(r->GetRotInitial()) + " " + EmitterValueText(r->GetRotInitialVariation()) + " " +
                    EmitterValueText(r->GetRotSpeed()) + " " + EmitterValueText(r->GetRotSpeedVariation()) + " " +
                    EmitterValueText(r->GetRotAxisVariation()) + " " + EmitterVectorText(r->GetRotAxis());
        if (auto* align = dynamic_cast<FCDVelocityAlignModifier*>(m))
            line += " " + EmitterVectorText(align->GetUpAxis());
        if (auto* accel = dynamic_cast<FCDRandomAccelModifier*>(m))
            line += " " + EmitterValueText(accel->GetAccelScale()) + " " + EmitterValueText(accel->GetAccelFreq());
        if (auto* offset = dynamic_cast<FCDRandomOffsetModifier*>(m))
            line += " " + EmitterValueText(offset->GetOffsetMin()) + " " + EmitterValueText(offset->GetOffsetMax()) + " " +
                    EmitterValueText(offset->GetOffsetFreq());
        if (auto* tint = dynamic_cast<FCDColourTintModifier*>(m))
            line += " " + EmitterVectorText(tint->GetColor()) + " mode " +
                    FUStringConversion::ToString(int32_t(tint->GetBlendMode()));
        if (auto* age = dynamic_cast<FCDParticleAgeSizeModifier*>(m))
            line += " " + EmitterValueText(age->GetSize());
        lines.push_back(line);
    }
    return lines;
}

// The particle system read from the content of one type_spray.
struct EmitterImport {
    // Does the import in the constructor, so a test gets a filled document from one declaration.
    // The content goes into the "libraries" extra, the place where the exporter puts emitters too.
    // A constructor cannot return the outcome, so it is kept in result for the test to check.
    explicit EmitterImport(const std::string& spray, const std::string& emitterContent = std::string())
    {
        text = "<COLLADA><extra type=\"libraries\"><technique profile=\"FCOLLADA\"><library_emitters>"
               "<emitter id=\"e\">" +
               emitterContent + "<type_spray>" + spray +
               "</type_spray></emitter></library_emitters></technique></extra></COLLADA>";
        result = FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size());
    }
    // Neither the entity nor its particle system is checked for null, so this may be called only
    // after an import that made both. The constructor's text has one type_spray in one emitter,
    // which is why the first entity is the right one.
    FCDEmitterParticle& Particle() { return *document.GetEmitterLibrary()->GetEntity(0)->GetParticleSystem(); }
    template <class T> T* Modifier(size_t index) { return dynamic_cast<T*>(Particle().GetModifier(index)); }

    // Comes first so that it already exists when the document is built and the import runs, and is
    // destroyed after the document.
    FASReportLog log;
    FCDocument document;
    std::string text;
    bool result = false;
};

TEST(FASEmitterTest, ParticleValuesAndFlagsAreRead)
{
    using P = FCDEmitterParticle;
    // The flags are compared as a whole, so a row also fails when a flag is set that it does not
    // list. The check function then looks at the values belonging to that row.
    struct Case {
        const char* what;
        std::string spray;
        uint32_t flags;
        std::function<void(P&)> check;
    };
    // A birth element sets its flag by being there, and constant="1" on tot_particles adds a
    // second one; constant="0" adds nothing. The boolean elements set theirs only for a true
    // value, written as 1 or true, so the row with spawn_on_collision at 0 expects two flags out
    // of three. Life, size, speed, spawn values, colours and chaos touch no flag, hence the 0 in
    // those rows.
    const std::vector<Case> cases = {
        {"birth total and rate", "<tot_particles constant=\"1\">100</tot_particles><birth_rate>5</birth_rate>",
         P::HAS_BIRTH_TOTAL | P::BIRTH_TOTAL_CONSTANT | P::HAS_BIRTH_RATE,
         [](P& p) {
             EXPECT_EQ(p.GetBirthTotal().Get(), 100.0f);
             EXPECT_EQ(p.GetBirthRate().Get(), 5.0f);
         }},
        {"a total that is not constant", "<tot_particles constant=\"0\">7</tot_particles>", P::HAS_BIRTH_TOTAL,
         [](P& p) { EXPECT_EQ(p.GetBirthTotal().Get(), 7.0f); }},
        {"values with variance",
         "<life variance=\"0.5\">2</life><size variance=\"0.25\">3</size><speed>4</speed>"
         "<spawn_multiplier variance=\"1.5\">3</spawn_multiplier><spawn_count>6</spawn_count>",
         0,
         [](P& p) {
             EXPECT_EQ(p.GetPartLife().Get(), 2.0f);
             EXPECT_EQ(p.GetLifeVariation(), 0.5f);
             EXPECT_EQ(p.GetPartSize().Get(), 3.0f);
             EXPECT_EQ(p.GetSizeVariation(), 0.25f);
             EXPECT_EQ(p.GetPartSpeed().Get(), 4.0f);
             // The speed element has no variance attribute, and its variation is then 0.
             EXPECT_EQ(p.GetSpeedVariation(), 0.0f);
             EXPECT_EQ(p.GetSpawnMultiplier(), 3);
             EXPECT_EQ(p.GetSpawnMultVariation(), 1.5f);
             EXPECT_EQ(p.GetSpawnCount(), 6);
         }},
        {"the three booleans",
         "<rnd_instance>1</rnd_instance><spawn_on_death>true</spawn_on_death><spawn_on_collision>0</spawn_on_collision>",
         P::RANDOM_INSTANCE | P::SPAWN_ON_DEATH, [](P&) {}},
        {"colours and chaos, unknown children skipped",
         "<color>1 0.5 0.25 1</color><color_var>0.1 0.2 0.3 0.4</color_var><speed_chaos>0.5</speed_chaos>"
         "<direction_chaos>0.75</direction_chaos><spawn_percent>20</spawn_percent><sparkle>9</sparkle>",
         0,
         [](P& p) {
             EXPECT_EQ(p.GetInitColor().Get(), FMVector4(1, 0.5f, 0.25f, 1));
             EXPECT_EQ(p.GetInitColorVariation().Get(), FMVector4(0.1f, 0.2f, 0.3f, 0.4f));
             EXPECT_EQ(p.GetSpeedChaos().Get(), 0.5f);
             EXPECT_EQ(p.GetDirectionChaos().Get(), 0.75f);
             EXPECT_EQ(p.GetSpawnPercent().Get(), 20.0f);
         }},
    };
    for (const Case& c : cases) {
        EmitterImport import(c.spray);
        EXPECT_TRUE(import.result) << c.what;
        // The same single entry is expected in each row. The last row contains the unknown child
        // sparkle, so this also shows that skipping it adds no report.
        EXPECT_EQ(import.log.Entries(), (std::vector<Entry>{{0, 199, 0}})) << c.what;
        EXPECT_EQ(import.Particle().GetParticleFlags(), c.flags) << c.what;
        c.check(import.Particle());
    }
}

TEST(FASEmitterTest, ASecondParticleSystemElementStatesItsFlagsAgain)
{
    FASReportLog log;
    FCDocument document;
    // Both type_spray elements feed the one particle system of the emitter. The first sets the
    // flags for random instances and birth rate; after the second, only the collision flag is
    // left. The library stands directly under the root here instead of in an extra, and it is read
    // there as well.
    const std::string text = "<COLLADA><library_emitters><emitter id=\"e\">"
                             "<type_spray><rnd_instance>1</rnd_instance><birth_rate>2</birth_rate></type_spray>"
                             "<type_spray><spawn_on_collision>1</spawn_on_collision></type_spray>"
                             "</emitter></library_emitters></COLLADA>";
    ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size()));
    FCDEmitterParticle* particle = document.GetEmitterLibrary()->GetEntity(0)->GetParticleSystem();
    EXPECT_EQ(particle->GetParticleFlags(), uint32_t(FCDEmitterParticle::SPAWN_ON_COLLISION));
    EXPECT_EQ(particle->GetBirthRate().Get(), 2.0f) << "values stay; only the flags go";
}

TEST(FASEmitterTest, EmissionShapesAndOrientationsAreRead)
{
    // Gives each value a different number, so that a mix-up of width, length and height or of the
    // four angles is noticed.
    EmitterImport box("<emit_pos><box><width>1</width><length>2</length><height>3</height></box></emit_pos>"
                      "<emit_orient><sphere><roll_min>10</roll_min><roll_max>20</roll_max><yaw_min>30</yaw_min>"
                      "<yaw_max>40</yaw_max></sphere></emit_orient>");
    EXPECT_TRUE(box.result);
    auto* boxShape = dynamic_cast<FCDBoxPosition*>(box.Particle().GetEmissionShape());
    ASSERT_NE(boxShape, nullptr);
    EXPECT_EQ(boxShape->GetWidth().Get(), 1.0f);
    EXPECT_EQ(boxShape->GetLength().Get(), 2.0f);
    EXPECT_EQ(boxShape->GetHeight().Get(), 3.0f);
    auto* sphere = dynamic_cast<FCDSphereOriented*>(box.Particle().GetOrientation());
    ASSERT_NE(sphere, nullptr);
    // With no modifiers in the text, the orientation is the last line of the description.
    EXPECT_EQ(DescribeParticleSystem(box.Particle()).back(), "orientation 1: 10 20 30 40");

    // An area has no height; the last shape and orientation given win.
    EmitterImport area("<emit_pos><sphere><max_radius>5</max_radius></sphere><area><width>4</width><length>5</length>"
                       "<height>6</height></area><cone/></emit_pos><emit_orient><sphere/><match_emitter><roll_min>1</roll_min>"
                       "</match_emitter></emit_orient>");
    EXPECT_EQ(area.log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    std::vector<std::string> lines = DescribeParticleSystem(area.Particle());
    // Without modifiers, the last two lines are the shape and the orientation. The unknown cone
    // after the area does not displace it, and the roll_min inside match_emitter leaves no trace
    // because nothing follows the colon.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"shape 0: 4 5", "orientation 2:"}));

    EmitterImport mesh("<emit_pos><object><mesh url=\"#drop\"/><regular>1</regular></object></emit_pos>");
    auto* meshShape = dynamic_cast<FCDMeshPosition*>(mesh.Particle().GetEmissionShape());
    ASSERT_NE(meshShape, nullptr);
    // The url is kept as a reference: no geometry called drop exists in this document, and the
    // fragment is still there to read.
    EXPECT_EQ(meshShape->GetGeometry().GetFragment(), "drop");
    EXPECT_TRUE(meshShape->IsRegular());
    EmitterImport irregular("<emit_pos><object><mesh/></object></emit_pos>");
    EXPECT_EQ(DescribeParticleSystem(irregular.Particle()).back(), "shape 4: #");
}

TEST(FASEmitterTest, ModifiersAreReadWithTheirAxesAndModes)
{
    struct Case {
        const char* what;
        std::string modifier;
        std::string description;
    };
    // An axis is scaled to length 1 unless it is already close to that or null: 0 0 2 becomes 0 0
    // 1, 3 0 4 has length 5 and becomes 0.6 0 0.8, while 0 0 1.00001 is kept as read. In a
    // rotation, an axis also sets flag bit 2, so flags 5 come back as 7. Without an axis that bit
    // stays clear, and flags 260, which is 256 + 4, come back as 4. The words for the blend mode
    // are matched with their case: "add" gives mode 1, but "Add" leaves mode 0.
    const std::vector<Case> cases = {
        {"an axis of length 2 is made unit", "<rotation_basic><speed>90</speed><axis>0 0 2</axis></rotation_basic>",
         "modifier 0 flags 0: 90 0 0 1"},
        {"an axis of about unit length stays", "<rotation_basic><axis>0 0 1.00001</axis></rotation_basic>",
         "modifier 0 flags 0: 0 0 0 1.00001"},
        {"a null axis stays", "<rotation_basic><axis>0 0 0</axis></rotation_basic>", "modifier 0 flags 0: 0 0 0 0"},
        {"a rotation's axis marks its flags", "<rotation><flags>5</flags><axis>3 0 4</axis></rotation>",
         "modifier 1 flags 7: 0 0 0 0 0 0.6 0 0.8"},
        {"a rotation without axis keeps the flags read",
         "<rotation><initial>1</initial><initial_var>2</initial_var><speed>3</speed><speed_var>4</speed_var>"
         "<axis_var>5</axis_var><flags>260</flags></rotation>",
         "modifier 1 flags 4: 1 2 3 4 5 0 0 1"},
        {"velocity align", "<velocity_align><up_axis>0 1 0</up_axis></velocity_align>", "modifier 2 flags 0: 0 1 0"},
        {"random acceleration", "<random_accel><accel_scale>2</accel_scale><accel_freq>3</accel_freq></random_accel>",
         "modifier 4 flags 0: 2 3"},
        {"random offset", "<random_offset><min>1</min><max>2</max><freq>3</freq></random_offset>", "modifier 5 flags 0: 1 2 3"},
        {"colour tint adding", "<colour_tint><color>1 0 0 1</color><blend_mode>add</blend_mode></colour_tint>",
         "modifier 6 flags 0: 1 0 0 1 mode 1"},
        {"a blend mode of another case is not known", "<colour_tint><blend_mode>Add</blend_mode></colour_tint>",
         "modifier 6 flags 0: 1 1 1 1 mode 0"},
        {"age size", "<generation_size><size>2.5</size></generation_size>", "modifier 8 flags 0: 2.5"},
    };
    for (const Case& c : cases) {
        // Kinds the format does not read are skipped around the one read.
        EmitterImport import("<modifier_list><translation/>" + c.modifier + "<world_age_size/></modifier_list>");
        EXPECT_EQ(import.log.Entries(), (std::vector<Entry>{{0, 199, 0}})) << c.what;
        // Checked with ASSERT because the next line takes the last line of the description, which
        // would describe something else if no modifier had been read.
        ASSERT_EQ(import.Particle().GetModifierCount(), 1u) << c.what;
        EXPECT_EQ(DescribeParticleSystem(import.Particle()).back(), c.description) << c.what;
    }
}

TEST(FASEmitterTest, AnElementOfAnotherNameFailsTheImport)
{
    FASReportLog log;
    FCDocument document;
    const std::string text = "<COLLADA><library_emitters>\n<asset/><sprayer id=\"odd\"><type_spray/></sprayer>\n"
                             "<emitter id=\"e\"><shape/></emitter></library_emitters><library_cameras/></COLLADA>";
    EXPECT_FALSE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size()));
    // The odd element still makes an emitter, without its id; the stack of
    // ids stays balanced, so the next library is read.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{1, 165, 2}, {1, 165, 3}, {2, 1, 0}}));
    // Two entities are needed before either is looked up by index. The first comes from the
    // sprayer element and the second from the proper emitter, which keeps its id in spite of the
    // odd child inside it.
    ASSERT_EQ(document.GetEmitterLibrary()->GetEntityCount(), 2u);
    EXPECT_NE(document.GetEmitterLibrary()->GetEntity(0)->GetDaeId(), "odd");
    EXPECT_EQ(document.GetEmitterLibrary()->GetEntity(1)->GetDaeId(), "e");
    EXPECT_NE(document.GetEmitterLibrary()->GetAsset(), nullptr);
    EXPECT_TRUE(log.assertions.empty());
}

// One curve of two keys in an animation of its own, driving the component.
void AnimateEmitterValue(FCDocument& document, FCDParameterAnimatable& value, size_t component = 0)
{
    // The animation, channel and curve are made through the document's animation library, so each
    // call adds one more animation to it. The order of the calls is the order in which a test
    // later finds the animations in the file.
    FCDAnimationCurve* curve = document.GetAnimationLibrary()->AddEntity()->AddChannel()->AddCurve();
    // Gives the keys (0, 1) and (1, 2), a straight line from 1 to 2. The read-back test counts
    // these two keys.
    for (float input : {0.0f, 1.0f}) {
        FCDAnimationKey* key = curve->AddKey(FUDaeInterpolation::LINEAR);
        key->input = input;
        key->output = 1.0f + input;
    }
    // The component picks which part of a vector the curve drives. Component 1 of a colour is
    // green and is written with the target suffix ".G"; a single value uses component 0 and has no
    // suffix.
    value.GetOrCreateAnimated()->AddCurve(component, curve);
}

// Emitters with every emission shape, orientation and modifier the format
// reads, some values animated; every kind of force field; a visual scene
// where node "spray" holds an emitter instance bound to the wind instanced
// by node "fields", with a sprite and a geometry as flakes.
struct EmitterScene {
    // Builds the whole scene in dependency order: first the entities that others refer to, then
    // the emitters, then the nodes that instance them. The wind has to be instanced by its node
    // before the emitter instance can be bound to that instance.
    EmitterScene()
    {
        FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
        scene->SetDaeId("vs");
        document.GetVisualSceneRootReference()->SetEntity(scene);
        FCDGeometry* drop = document.GetGeometryLibrary()->AddEntity();
        drop->SetDaeId("drop");
        drop->CreateMesh();
        FCDMaterial* wet = document.GetMaterialLibrary()->AddEntity();
        wet->SetDaeId("wet");
        FCDEffect* water = document.GetEffectLibrary()->AddEntity();
        water->SetDaeId("water");
        wet->SetEffect(water);
        FCDForceField* wind = document.GetForceFieldLibrary()->AddEntity();
        wind->SetDaeId("wind");
        static_cast<FCDForceWind*>(wind->CreateForce(FCDForceTyped::WIND))->GetStrength().Set(3);

        const int shapes[] = {FCDPositionObject::AREA, FCDPositionObject::BOX, FCDPositionObject::SPHERE,
                              FCDPositionObject::MESH};
        for (int shape : shapes) {
            FCDEmitter* emitter = document.GetEmitterLibrary()->AddEntity();
            // The id carries the number of the shape kind, so the area emitter is "emitter0". The
            // expected animation targets, such as "emitter0/life", depend on this.
            emitter->SetDaeId("emitter" + FUStringConversion::ToString(int32_t(shape)));
            FillParticleSystem(*emitter->GetOrCreateParticleSystem(), shape);
        }
        // The first emitter has the area shape, as AREA leads the list above. FillParticleSystem
        // gives it a sphere orientation, which makes the two unchecked casts below valid;
        // reordering the list would break them.
        FCDEmitterParticle& first = *document.GetEmitterLibrary()->GetEntity(0)->GetParticleSystem();
        AnimateEmitterValue(document, first.GetPartLife());
        AnimateEmitterValue(document, first.GetInitColor(), 1);
        AnimateEmitterValue(document, static_cast<FCDAreaPosition*>(first.GetEmissionShape())->GetWidth());
        AnimateEmitterValue(document, static_cast<FCDSphereOriented*>(first.GetOrientation())->GetRollMin());

        FCDSceneNode* fields = scene->AddChildNode();
        fields->SetDaeId("fields");
        // The binding refers to this instance and not to the force field itself, so the test can
        // check that it leads back to the node "fields" after reading.
        FCDEntityInstance* windInstance = fields->AddInstance(wind);
        FCDSceneNode* spray = scene->AddChildNode();
        spray->SetDaeId("spray");
        auto* instance = static_cast<FCDEmitterInstance*>(spray->AddInstance(document.GetEmitterLibrary()->GetEntity(0)));
        instance->AddForceFieldInstance(windInstance);
        // This emitted geometry gets a material but no entity, which is what makes it a sprite.
        // The next one has the drop mesh as its entity, so both forms go through the file.
        auto* sprite = static_cast<FCDGeometryInstance*>(instance->AddEmittedInstance(FCDEntity::GEOMETRY));
        sprite->AddMaterialInstance(wet, "surface");
        instance->AddEmittedInstance(FCDEntity::GEOMETRY)->SetEntity(drop);
    }

    // Sets values according to the shape kind, so that the four emitters together cover the flags,
    // orientations and modifiers. Whatever is set here must also be written under the flags chosen
    // below, or the comparison after reading would find the default in its place.
    static void FillParticleSystem(FCDEmitterParticle& p, int shapeKind)
    {
        p.GetPartLife().Set(2);
        p.SetLifeVariation(0.5f);
        p.GetPartSize().Set(0.1f);
        p.SetSizeVariation(0.05f);
        p.GetPartSpeed().Set(3);
        p.SetSpeedVariation(1);
        p.GetInitColor().Set(FMVector4(1, 0.5f, 0.25f, 1));
        p.GetInitColorVariation().Set(FMVector4(0.1f, 0.1f, 0.1f, 0));
        p.SetSpawnMultiplier(3);
        p.SetSpawnMultVariation(0.5f);
        // Values the flags leave unwritten are given only where they are written.
        if (shapeKind == FCDPositionObject::AREA) {
            // The area system has a spawn flag and a spawn count other than 0, and both are needed
            // for the percent and the chaos values to be written. The box system spawns on
            // collision but keeps its count at 0, so it must leave these values alone.
            p.SetSpawnCount(4);
            p.GetSpawnPercent().Set(25);
            p.GetSpeedChaos().Set(0.5f);
            p.GetDirectionChaos().Set(0.25f);
            p.GetBirthRate().Set(5);
        }
        if (shapeKind == FCDPositionObject::AREA || shapeKind == FCDPositionObject::BOX)
            p.GetBirthTotal().Set(100);
        using P = FCDEmitterParticle;
        // Indexed by the number of the shape kind. Area is 0 and mesh is 4, so the table needs
        // five entries although four shapes are used. A new shape kind with a higher number needs
        // an entry here.
        const uint32_t flags[] = {P::SPAWN_ON_DEATH | P::HAS_BIRTH_TOTAL | P::BIRTH_TOTAL_CONSTANT | P::HAS_BIRTH_RATE,
                                  P::SPAWN_ON_COLLISION | P::RANDOM_INSTANCE | P::HAS_BIRTH_TOTAL, 0, 0, P::HAS_BIRTH_RATE};
        p.SetParticleFlags(flags[shapeKind]);

        FCDPositionObject* shape = p.CreateEmissionShape(shapeKind);
        // Tests the class and not the kind, so the width and length are also set on another shape
        // that derives from the area.
        if (auto* area = dynamic_cast<FCDAreaPosition*>(shape)) {
            area->GetWidth().Set(2);
            area->GetLength().Set(3);
        }
        if (auto* box = dynamic_cast<FCDBoxPosition*>(shape))
            box->GetHeight().Set(4);
        if (auto* sphere = dynamic_cast<FCDSpherePosition*>(shape)) {
            sphere->GetMinRadius().Set(1);
            sphere->GetMaxRadius().Set(5);
        }
        if (auto* mesh = dynamic_cast<FCDMeshPosition*>(shape)) {
            mesh->SetGeometry(FUUri("#drop"));
            mesh->SetRegular(true);
        }
        // Area and sphere shapes get a sphere orientation, the box gets match_emitter, and the
        // mesh is left without any, so an absent orientation is covered too.
        if (shapeKind == FCDPositionObject::AREA || shapeKind == FCDPositionObject::SPHERE) {
            auto* sphere = static_cast<FCDSphereOriented*>(p.CreateOrientation(FCDEmitterObject::SPHERE));
            sphere->GetRollMin().Set(10);
            sphere->GetRollMax().Set(20);
            sphere->GetYawMin().Set(30);
            sphere->GetYawMax().Set(40);
        } else if (shapeKind == FCDPositionObject::BOX) {
            p.CreateOrientation(FCDEmitterObject::MATCH_EMITTER);
        }
        // The modifiers go to the area system alone. The others are written with an empty list,
        // which has to read back as empty.
        if (shapeKind != FCDPositionObject::AREA)
            return;
        auto* basic = static_cast<FCDBasicRotationModifier*>(p.AddModifier(FCDParticleModifier::BASIC_ROTATION));
        basic->GetRotSpeed().Set(90);
        basic->GetRotAxis().Set(FMVector3(0, 1, 0));
        auto* rotation = static_cast<FCDRotationModifier*>(p.AddModifier(FCDParticleModifier::ROTATION));
        // Bit 0x02 marks that the rotation has an axis, and without it the axis and its variation
        // set below would not be written. Reading an axis sets the same bit, so the flags come
        // back unchanged. The axes used here have length 1, so scaling on reading does not alter
        // them.
        rotation->SetModifierFlags(0x02 | 0x08);
        rotation->GetRotInitial().Set(1);
        rotation->GetRotInitialVariation().Set(2);
        rotation->GetRotSpeed().Set(3);
        rotation->GetRotSpeedVariation().Set(4);
        rotation->GetRotAxisVariation().Set(5);
        rotation->GetRotAxis().Set(FMVector3(1, 0, 0));
        static_cast<FCDVelocityAlignModifier*>(p.AddModifier(FCDParticleModifier::VELOCITY_ALIGN))
            ->GetUpAxis()
            .Set(FMVector3(0, 0, 1));
        auto* accel = static_cast<FCDRandomAccelModifier*>(p.AddModifier(FCDParticleModifier::RANDOM_ACCEL));
        accel->GetAccelScale().Set(2);
        accel->GetAccelFreq().Set(3);
        auto* offset = static_cast<FCDRandomOffsetModifier*>(p.AddModifier(FCDParticleModifier::RANDOM_OFFSET));
        offset->GetOffsetMin().Set(-1);
        offset->GetOffsetMax().Set(1);
        offset->GetOffsetFreq().Set(7);
        auto* tint = static_cast<FCDColourTintModifier*>(p.AddModifier(FCDParticleModifier::COLOUR_TINT));
        tint->GetColor().Set(FMVector4(0.5f, 0.5f, 1, 1));
        tint->SetBlendMode(FCDColourTintModifier::SUBTRACT);
        static_cast<FCDParticleAgeSizeModifier*>(p.AddModifier(FCDParticleModifier::PARTICLE_AGE_SIZE))->GetSize().Set(1.5f);
    }

    // Exports the document and returns the path. The file lies in the temporary folder of this
    // object and is deleted with it, so the scene must stay alive while a test reads the file. A
    // failed export is recorded but does not stop the caller.
    std::string Write()
    {
        const std::string path = folder.filePath("emitters.dae").toStdString();
        document.SetFileUrl(path);
        EXPECT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &document));
        return path;
    }

    QTemporaryDir folder;
    FCDocument document;
};

// Works on the JSON form of the element tree. An element without children, or an empty object from
// a path that leads nowhere, gives an empty list. The tags keep document order, so an index into
// them is also an index into the children.
QStringList EmitterChildTags(const QJsonObject& element)
{
    QStringList tags;
    for (const QJsonValue& child : element.value("children").toArray())
        tags << child.toObject().value("tag").toString();
    return tags;
}

// Attributes are stored as pairs of name and value. If none has the name, the result is a null
// string, which compares equal to an empty one, so a comparison does not tell a missing attribute
// from an empty one.
QString EmitterAttribute(const QJsonObject& element, const QString& name)
{
    for (const QJsonValue& attribute : element.value("attributes").toArray())
        if (attribute.toArray().at(0).toString() == name)
            return attribute.toArray().at(1).toString();
    return QString();
}

TEST(FASEmitterTest, EmittersAreWrittenInTheLibrariesExtraAfterTheScene)
{
    EmitterScene scene;
    // Created before the export, because the assertions counted below are raised while writing.
    FASReportLog log;
    const QString path = QString::fromStdString(scene.Write());
    // The match-emitter orientation has nothing to write and says so.
    EXPECT_EQ(log.assertions.size(), 2u) << "once in the silent pass, once written";
    const OxColladaTools::Result wellFormed = OxColladaTools::checkWellFormed(path);
    EXPECT_TRUE(wellFormed.ok()) << wellFormed.output.toStdString();

    const QJsonObject root = OxColladaTools::elementTree(path);
    const QStringList tags = EmitterChildTags(root);
    // The library must not appear directly under the root; it belongs in the extra checked next.
    EXPECT_EQ(tags.count("library_emitters"), 0);
    const int sceneAt = tags.indexOf("scene");
    ASSERT_GE(sceneAt, 0);
    // Asking for a tag past the end gives an empty string, so a scene that is the last child fails
    // here instead of reading out of range.
    ASSERT_EQ(tags.value(sceneAt + 1), "extra");
    const QJsonObject libraries = root.value("children").toArray().at(sceneAt + 1).toObject();
    EXPECT_EQ(EmitterAttribute(libraries, "type"), "libraries");
    const QJsonObject technique = OxColladaTools::descend(libraries, {"technique"});
    EXPECT_EQ(EmitterAttribute(technique, "profile"), "FCOLLADA");
    EXPECT_EQ(EmitterChildTags(technique), QStringList{"library_emitters"});
    const QJsonObject first = OxColladaTools::descend(technique, {"library_emitters", "emitter"});
    const QJsonObject spray = OxColladaTools::descend(first, {"type_spray"});
    // Each of these is written because of the flags and values of the area system. There is no
    // rnd_instance, as that flag is set for the box alone, while spawn_on_collision appears next
    // to spawn_on_death although only the latter is flagged.
    EXPECT_EQ(EmitterChildTags(spray),
              (QStringList{"life", "size", "speed", "color", "color_var", "spawn_multiplier", "spawn_on_death",
                           "spawn_on_collision", "spawn_count", "spawn_percent", "direction_chaos", "speed_chaos",
                           "tot_particles", "birth_rate", "modifier_list", "emit_pos", "emit_orient"}));
    // The sid is the name that animation targets use after the emitter's id, as in
    // "emitter0/life". A sid that differs from the target would cut the animation off from its
    // value.
    EXPECT_EQ(EmitterAttribute(OxColladaTools::descend(spray, {"life"}), "sid"), "life");
    EXPECT_EQ(EmitterAttribute(OxColladaTools::descend(spray, {"tot_particles"}), "constant"), "1");
    EXPECT_EQ(EmitterAttribute(OxColladaTools::descend(spray, {"emit_pos", "area", "width"}), "sid"), "width");
    EXPECT_EQ(EmitterChildTags(OxColladaTools::descend(spray, {"modifier_list"})),
              (QStringList{"rotation_basic", "rotation", "velocity_align", "random_accel", "random_offset", "colour_tint",
                           "generation_size"}));

    // The animations of emitter values are written with the others, before the scene.
    QStringList targets;
    for (const QJsonValue& animation : OxColladaTools::descend(root, {"library_animations"}).value("children").toArray())
        targets << EmitterAttribute(OxColladaTools::descend(animation.toObject(), {"channel"}), "target");
    // Follows the order of the four AnimateEmitterValue calls in EmitterScene. The colour has its
    // suffix because just one component is driven.
    EXPECT_EQ(targets, (QStringList{"emitter0/life", "emitter0/color.G", "emitter0/width", "emitter0/roll_min"}));
    EXPECT_LT(tags.indexOf("library_animations"), sceneAt);
}

TEST(FASEmitterTest, EmittersAndTheirBindingsReadBackAsWritten)
{
    EmitterScene scene;
    const std::string path = scene.Write();
    // Created after the file is written, so the assertions raised by the export are not in it and
    // the check for none is about the import alone.
    FASReportLog log;
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    EXPECT_TRUE(log.assertions.empty());

    ASSERT_EQ(read.GetEmitterLibrary()->GetEntityCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        FCDEmitter* written = scene.document.GetEmitterLibrary()->GetEntity(i);
        FCDEmitter* back = read.GetEmitterLibrary()->GetEntity(i);
        EXPECT_EQ(back->GetDaeId(), written->GetDaeId());
        ASSERT_NE(back->GetParticleSystem(), nullptr);
        // Compares all values as text, including the marks of animated ones and the order of the
        // modifiers. A difference is then shown as the line that differs, together with the
        // emitter's id.
        EXPECT_EQ(DescribeParticleSystem(*back->GetParticleSystem()), DescribeParticleSystem(*written->GetParticleSystem()))
            << written->GetDaeId();
    }
    // The values are driven by the curves read for them.
    FCDEmitterParticle& first = *read.GetEmitterLibrary()->GetEntity(0)->GetParticleSystem();
    ASSERT_TRUE(first.GetPartLife().IsAnimated());
    EXPECT_EQ(first.GetPartLife().GetAnimated()->GetCurves(0).at(0)->GetKeyCount(), 2u);
    ASSERT_TRUE(first.GetInitColor().IsAnimated());
    // The curve must return to the component it was written for: green has one, red has none.
    EXPECT_EQ(first.GetInitColor().GetAnimated()->GetCurves(0).size(), 0u);
    EXPECT_EQ(first.GetInitColor().GetAnimated()->GetCurves(1).size(), 1u);

    FCDSceneNode* spray = read.FindSceneNode("spray");
    ASSERT_NE(spray, nullptr);
    auto* instance = static_cast<FCDEmitterInstance*>(spray->GetInstance(0));
    EXPECT_EQ(instance->GetEntity(), read.GetEmitterLibrary()->GetEntity(0));
    ASSERT_EQ(instance->GetForceFieldInstances().size(), 1u);
    FCDEntityInstance* bound = instance->GetForceFieldInstances()[0];
    // The parent shows that the binding found the very instance under "fields", not a new instance
    // of the same wind.
    EXPECT_EQ(bound->GetParent(), read.FindSceneNode("fields"));
    auto* wind = dynamic_cast<FCDForceWind*>(static_cast<FCDForceField*>(bound->GetEntity())->GetForce());
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->GetStrength().Get(), 3.0f);
    ASSERT_EQ(instance->GetEmittedInstanceCount(), 2u);
    auto* sprite = static_cast<FCDGeometryInstance*>(instance->GetEmittedInstance(0));
    // A sprite has to stay without entity after reading, while its material is still resolved to
    // the one in the document read.
    EXPECT_EQ(sprite->GetEntity(), nullptr);
    ASSERT_EQ(sprite->GetMaterialInstanceCount(), 1u);
    EXPECT_EQ(sprite->GetMaterialInstance(0)->GetEntity(), read.FindMaterial("wet"));
    EXPECT_EQ(instance->GetEmittedInstance(1)->GetEntity(), read.FindGeometry("drop"));
}

// The children of the first emitter's type_spray as written.
QStringList WrittenSprayTags(FCDocument& document, QTemporaryDir& folder, const QStringList& below = {})
{
    // Each call writes to the same file name, so the caller passes a folder that is meant for
    // this. The extra is looked up directly under the root, and the names in below are added to
    // the path to look deeper than type_spray.
    const QString path = folder.filePath("edge.dae");
    EXPECT_TRUE(FArchiveSAX().ExportFile(path.toStdString().c_str(), &document));
    const QJsonObject technique = OxColladaTools::descend(OxColladaTools::elementTree(path), {"extra", "technique"});
    return EmitterChildTags(OxColladaTools::descend(technique, QStringList{"library_emitters", "emitter", "type_spray"} + below));
}

TEST(FASEmitterTest, WrittenElementsFollowTheFlagsAndKinds)
{
    using P = FCDEmitterParticle;
    // Written for each system whatever its flags, and in this order, so the rows add just what
    // follows.
    const QStringList always = {"life", "size", "speed", "color", "color_var", "spawn_multiplier"};
    struct Case {
        const char* what;
        std::function<void(P&)> setup;
        QStringList below;
        QStringList tags;
    };
    // Each row changes a new system with default values and lists the tags it must produce. An
    // empty modifier_list is written even without modifiers, but emit_pos needs a shape. The spawn
    // tags come as a group: one spawn flag brings both booleans and the count, and a count other
    // than 0 is needed for the percent and chaos.
    const std::vector<Case> cases = {
        {"no spawn flag writes no spawn values",
         [](P& p) {
             // A count of 3 is set on purpose: without a spawn flag it must not reach the file.
             p.SetSpawnCount(3);
             p.SetParticleFlags(P::HAS_BIRTH_RATE);
         },
         {},
         always + QStringList{"birth_rate", "modifier_list"}},
        {"a spawn count of 0 writes no percent or chaos",
         [](P& p) { p.SetParticleFlags(P::SPAWN_ON_COLLISION | P::RANDOM_INSTANCE | P::HAS_BIRTH_TOTAL); },
         {},
         always + QStringList{"spawn_on_death", "spawn_on_collision", "spawn_count", "rnd_instance", "tot_particles",
                              "modifier_list"}},
        {"a rotation without axis writes no axis",
         [](P& p) { p.AddModifier(FCDParticleModifier::ROTATION)->SetModifierFlags(0x01); },
         {"modifier_list", "rotation"},
         {"flags", "initial", "initial_var", "speed", "speed_var"}},
        {"a tint of an unknown mode writes an empty mode",
         [](P& p) { static_cast<FCDColourTintModifier*>(p.AddModifier(FCDParticleModifier::COLOUR_TINT))->SetBlendMode(9); },
         {"modifier_list", "colour_tint"},
         {"blend_mode", "color"}},
        {"kinds the format does not read keep their values",
         [](P& p) {
             // Both are kinds that the reader skips, so what is written for them does not come
             // back on import; the test looks at the file instead.
             p.AddModifier(FCDParticleModifier::TRANSLATION);
             p.AddModifier(FCDParticleModifier::WORLD_AGE_SIZE);
         },
         {"modifier_list"},
         {"translation", "world_age_size"}},
        {"a transient system leaves its modifiers and shape out",
         [](P& p) {
             // The test sees the tags directly under type_spray, so it expects the enclosing
             // modifier_list and emit_pos to be there even for a transient system. No orientation
             // is created, hence no emit_orient.
             p.AddModifier(FCDParticleModifier::PARTICLE_AGE_SIZE);
             p.CreateEmissionShape(FCDPositionObject::BOX);
             p.SetTransientFlag();
         },
         {},
         always + QStringList{"modifier_list", "emit_pos"}},
    };
    for (const Case& c : cases) {
        // A new folder and document for each row keep one row's file and emitter from showing up
        // in the next.
        QTemporaryDir folder;
        FCDocument document;
        FCDEmitter* emitter = document.GetEmitterLibrary()->AddEntity();
        emitter->SetDaeId("e");
        c.setup(*emitter->GetOrCreateParticleSystem());
        EXPECT_EQ(WrittenSprayTags(document, folder, c.below), c.tags) << c.what;
    }

    // An emitter without particle system writes its entity data only.
    QTemporaryDir folder;
    FCDocument bare;
    bare.GetEmitterLibrary()->AddEntity()->SetDaeId("bare");
    const QString path = folder.filePath("bare.dae");
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.toStdString().c_str(), &bare));
    const QJsonObject emitter =
        OxColladaTools::descend(OxColladaTools::elementTree(path), {"extra", "technique", "library_emitters", "emitter"});
    // The particle system is made on demand by GetOrCreateParticleSystem, which is not called
    // here, so type_spray must be missing altogether and not just empty.
    EXPECT_EQ(EmitterChildTags(emitter), QStringList());
    EXPECT_EQ(EmitterAttribute(emitter, "id"), "bare");
}

} // namespace
