// Rigid bodies of physics models: their values, shapes and material, and
// what is worked out from the shapes once the file was read.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdgeometryanalytical.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsshape.h"
#include "fcdtransform.h"

namespace {

using Entry = FASReportLog::Entry;

// Appended to the body's common technique so that the body names a material. A body without one
// adds an entry 177, as the last test in this namespace expects, and that would break the exact
// comparison of entries.
const char* const kRigidBodyMaterial = "<instance_physics_material url=\"#steel\"/>";

// Reads one rigid body of sid "b" in a model, with the material "steel"
// defined after the model.
bool ImportRigidBodyDocument(FCDocument& document, const std::string& common)
{
    const std::string bytes =
        "<COLLADA><library_physics_models><physics_model id=\"m\">\n<rigid_body sid=\"b\"><technique_common>" + common +
        "</technique_common></rigid_body></physics_model></library_physics_models>"
        "<library_physics_materials><physics_material id=\"steel\"><technique_common/></physics_material>"
        "</library_physics_materials></COLLADA>";
    return FArchiveSAX().ImportFileFromMemory("in.dae", &document, bytes.data(), bytes.size());
}

// The inertia of a body whose mass is spread as a ball of the volume.
float BallInertiaForRigidBodyTest(float mass, float volume)
{
    // Solves V = 4/3 * pi * r^3 for r squared and puts it in the inertia of a solid ball, 2/5 * m
    // * r^2. For mass 5 and volume 8 the power is about 1.54 and the result about 3.08.
    return 0.4f * mass * std::pow(volume * 0.75f / 3.1415927f, 2.0f / 3.0f);
}

TEST(FASRigidBodyTest, MassDensityAndInertiaComeFromTheFileOrTheShapes)
{
    // Half extents of 1 give edges of 2 and so a volume of 8, the number used for the ball's
    // inertia and for the mass that comes from a density.
    const std::string unitBox = "<box><half_extents>1 1 1</half_extents></box>";
    // One row of the table: common goes into the technique in front of the material, and the
    // remaining fields are the values expected after the import. The two flags tell whether the
    // mass came from a density and whether the inertia was given by the file.
    struct Case {
        const char* what;
        std::string common;
        float mass, density;
        bool densityMoreAccurate;
        FMVector3 inertia;
        bool inertiaAccurate;
    };
    const float boxInertia = BallInertiaForRigidBodyTest(5, 8);
    // In the density case the first shape brings its mass of 2 and the second 3 * 8 = 24, which
    // makes 26. The mean density is (0 + 3) / 2 = 1.5, because a shape with just a mass counts
    // with density 0. The body's own 100 is replaced in both density cases; without shapes mass
    // and density end at 0, and the density is then not marked as the more accurate value.
    const std::vector<Case> cases = {
        {"a mass without inertia gets the inertia of a ball of the shapes' volume",
         "<mass>5</mass><shape>" + unitBox + "</shape>", 5, 0, false, FMVector3(boxInertia, boxInertia, boxInertia), false},
        {"a given inertia stays and is accurate", "<mass>5</mass><inertia>1 2 3</inertia><shape>" + unitBox + "</shape>", 5, 0,
         false, FMVector3(1, 2, 3), true},
        {"a density takes the sum of the shapes' masses and the mean of their densities",
         "<density>100</density><inertia>1 1 1</inertia><shape><mass>2</mass>" + unitBox + "</shape><shape><density>3</density>" +
             unitBox + "</shape>",
         26, 1.5f, true, FMVector3(1, 1, 1), true},
        {"a density without shapes divides nothing", "<density>100</density>", 0, 0, false, FMVector3(0, 0, 0), false},
        {"neither mass nor density keeps the default mass", "<inertia>1 1 1</inertia>", 1, 0, false, FMVector3(1, 1, 1), true},
    };
    for (const Case& c : cases) {
        // The log is made before the import, so it is there when the reports come, and a fresh one
        // for each case keeps the entries of one case out of the next.
        FASReportLog log;
        FCDocument document;
        ASSERT_TRUE(ImportRigidBodyDocument(document, c.common + kRigidBodyMaterial)) << c.what;
        // The closing entry alone is expected: working out a mass or an inertia is not worth a
        // report, even where there are no shapes to work with.
        EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}})) << c.what;
        const FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->GetEntity(0);
        // The count is asserted because the next line takes body 0 by index.
        ASSERT_EQ(model->GetRigidBodyCount(), 1u) << c.what;
        const FCDPhysicsRigidBodyParameters& parameters = model->GetRigidBody(0)->GetParameters();
        EXPECT_FLOAT_EQ(parameters.GetMass().Get(), c.mass) << c.what;
        EXPECT_FLOAT_EQ(parameters.GetDensity(), c.density) << c.what;
        EXPECT_EQ(parameters.IsDensityMoreAccurate(), c.densityMoreAccurate) << c.what;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(parameters.GetInertia().Get()[axis], c.inertia[axis]) << c.what << " axis " << axis;
        EXPECT_EQ(parameters.IsInertiaAccurate(), c.inertiaAccurate) << c.what;
    }
}

TEST(FASRigidBodyTest, SidMassFrameShapesAndMaterialAreRead)
{
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(
        ImportRigidBodyDocument(document, "<dynamic>0</dynamic><mass>1</mass>"
                                          "<mass_frame><translate>1 2 3</translate><rotate>0 0 1 90</rotate><scale/></mass_frame>"
                                          "<shape><hollow>true</hollow><mass>4</mass><instance_physics_material url=\"steel\"/>"
                                          "<sphere><radius>2</radius></sphere><translate>0 1 0</translate>"
                                          "<rotate>1 0 0 45</rotate></shape>"
                                          "<shape><physics_material id=\"rubber\"><technique_common><restitution>0.5"
                                          "</restitution></technique_common></physics_material>"
                                          "<plane/></shape>" +
                                              std::string(kRigidBodyMaterial)));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{1, 165, 2}, {0, 199, 0}}));
    // Comparing with an empty list instead of asking for its size makes a failure print the texts
    // of the assertions.
    EXPECT_EQ(log.assertions, std::vector<std::string>());
    const FCDPhysicsRigidBody* body = document.GetPhysicsModelLibrary()->GetEntity(0)->GetRigidBody(0);
    // The sid of a rigid body is kept as its id; a rigid constraint, in contrast, gives its sid
    // through GetSubId.
    EXPECT_EQ(body->GetDaeId(), "b");
    const FCDPhysicsRigidBodyParameters& parameters = body->GetParameters();
    EXPECT_FLOAT_EQ(parameters.GetDynamic().Get(), 0);
    EXPECT_EQ(parameters.GetMassFrameTranslate().Get(), FMVector3(1, 2, 3));
    // The fourth number of a rotate is the angle, kept in degrees as the file has it.
    EXPECT_FLOAT_EQ(parameters.GetMassFrameOrientation().Get().angle, 90);
    // The body's material is the very object of the library, although the library follows the
    // model in the file.
    EXPECT_EQ(parameters.GetMaterialBinding().GetPhysicsMaterial(), document.FindPhysicsMaterial("steel"));
    ASSERT_EQ(parameters.GetPhysicsShapeCount(), 2u);

    const FCDPhysicsShape* ball = parameters.GetPhysicsShape(0);
    EXPECT_TRUE(ball->IsHollow());
    EXPECT_FLOAT_EQ(ball->GetMass(), 4);
    // This shape writes its url as "steel" without the hash, and it finds the same material as the
    // "#steel" of the body.
    EXPECT_EQ(ball->GetMaterialBinding().GetPhysicsMaterial(), document.FindPhysicsMaterial("steel"));
    ASSERT_NE(ball->GetAnalyticalGeometry(), nullptr);
    EXPECT_EQ(ball->GetAnalyticalGeometry()->GetAnalyticalType(), FCDGeometryAnalytical::SPHERE);
    // Both transforms of the shape are kept in file order, translation before rotation; the count
    // is asserted because they are taken by index below.
    ASSERT_EQ(ball->GetTransformCount(), 2u);
    EXPECT_EQ(ball->GetTransform(0)->GetType(), FCDTransform::TRANSLATION);
    EXPECT_EQ(ball->GetTransform(1)->GetType(), FCDTransform::ROTATION);

    const FCDPhysicsShape* floor = parameters.GetPhysicsShape(1);
    // The second shape holds its material inline, so its binding owns it instead of pointing into
    // the library. This is asserted because the next line reads the restitution through that
    // material.
    ASSERT_TRUE(floor->GetMaterialBinding().OwnsPhysicsMaterial());
    EXPECT_FLOAT_EQ(floor->GetMaterialBinding().GetPhysicsMaterial()->GetRestitution(), 0.5f);
    ASSERT_NE(floor->GetAnalyticalGeometry(), nullptr);
    // A plane element without an equation still gives the shape its geometry.
    EXPECT_EQ(floor->GetAnalyticalGeometry()->GetAnalyticalType(), FCDGeometryAnalytical::PLANE);
}

TEST(FASRigidBodyTest, MissingPartsAreReportedAndTheImportGoesOn)
{
    // The reports leave out the closing entry, which is the same in all three cases and is added
    // in the loop.
    struct Case {
        const char* what;
        std::string body;
        std::vector<Entry> reports;
    };
    // In the last case the body's "#none" gives 70, the body left without material gives 177, and
    // then the shape's "#gone" gives the second 70. The shape gets no 177 of its own, so a shape
    // may go without a material. A body without a common technique gives 59 alone, with no 177
    // after it.
    const std::vector<Case> cases = {
        // Reports made after the file was read carry its last line.
        {"no common technique", "\n<rigid_body sid=\"b\"/>", {{2, 59, 2}}},
        {"no material", "<rigid_body sid=\"b\"><technique_common/></rigid_body>", {{1, 177, 1}}},
        {"a material URL naming nothing",
         "<rigid_body sid=\"b\"><technique_common><instance_physics_material url=\"#none\"/>"
         "<shape><instance_physics_material url=\"#gone\"/></shape></technique_common></rigid_body>",
         {{1, 70, 1}, {1, 177, 1}, {1, 70, 1}}},
    };
    for (const Case& c : cases) {
        FASReportLog log;
        FCDocument document;
        const std::string bytes = "<COLLADA><library_physics_models><physics_model id=\"m\">" + c.body +
                                  "</physics_model></library_physics_models></COLLADA>";
        EXPECT_TRUE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, bytes.data(), bytes.size())) << c.what;
        std::vector<Entry> expected = c.reports;
        // All the cases import, so each list ends with the entry of a successful import.
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
        EXPECT_EQ(log.assertions, std::vector<std::string>()) << c.what;
        // The body stays in the model even when its technique or material could not be had.
        EXPECT_EQ(document.GetPhysicsModelLibrary()->GetEntity(0)->GetRigidBodyCount(), 1u) << c.what;
    }
}

} // namespace
