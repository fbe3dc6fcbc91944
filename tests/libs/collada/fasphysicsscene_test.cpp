// Physics scenes: gravity, time step and force-field instances read, written
// for outside readers and read back.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdentityinstance.h"
#include "fcdforcefield.h"
#include "fcdocument.h"
#include "fcdphysicsscene.h"
#include "oxcolladacompare.h"
#include "oxcolladatools.h"

namespace {

using Entry = FASReportLog::Entry;

const std::string PHYSICS_SCENE_FILE =
    "<COLLADA><library_force_fields><force_field id=\"wind\"/>"
    "</library_force_fields><library_physics_scenes>\n<physics_scene id=\"world\">"
    "<instance_force_field url=\"#wind\"/><technique_common><gravity>0 0 -9.81</gravity>"
    "<time_step>0.01</time_step><substeps>4</substeps></technique_common></physics_scene>\n"
    "<simulation id=\"odd\"><technique_common/></simulation></library_physics_scenes></COLLADA>";

TEST(FASPhysicsSceneTest, GravityTimeStepAndForceFieldsAreRead)
{
    FASReportLog log;
    FCDocument document;
    // The import succeeds although one element is misnamed, so that report does not count as a
    // failure.
    ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, PHYSICS_SCENE_FILE.data(), PHYSICS_SCENE_FILE.size()));
    // A scene element of another name is reported and read as a scene.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 3, 3}, {0, 199, 0}}));
    ASSERT_EQ(document.GetPhysicsSceneLibrary()->GetEntityCount(), 2u);
    const FCDPhysicsScene* world = document.GetPhysicsSceneLibrary()->GetEntity(0);
    EXPECT_EQ(world->GetGravity(), FMVector3(0, 0, -9.81f));
    EXPECT_FLOAT_EQ(world->GetTimestep(), 0.01f);
    ASSERT_EQ(world->GetForceFieldInstancesCount(), 1u);
    // The instance must point to the very force field in this document's library, not merely to
    // one with the same id.
    EXPECT_EQ(world->GetForceFieldInstance(0)->GetEntity(), document.GetForceFieldLibrary()->GetEntity(0));
    // Without values the scene keeps the kit's defaults.
    const FCDPhysicsScene* odd = document.GetPhysicsSceneLibrary()->GetEntity(1);
    EXPECT_EQ(odd->GetGravity(), FMVector3(0, -9.8f, 0));
    EXPECT_FLOAT_EQ(odd->GetTimestep(), 1.0f / 60.0f);
}

TEST(FASPhysicsSceneTest, WrittenScenesAreValidAndReadBackEqual)
{
    FCDocument written;
    FCDPhysicsScene* world = written.GetPhysicsSceneLibrary()->AddEntity();
    world->SetDaeId("world");
    world->SetName("World");
    world->SetGravity(FMVector3(0, 0, -9.81f));
    world->SetTimestep(0.005f);

    QTemporaryDir folder;
    const std::string path = folder.filePath("scene.dae").toStdString();
    // Writes the current state of written to the one path, reads it into the given document and
    // expects no report but the closing one and no difference. Both variables are captured by
    // reference, so the second call picks up the force field added in between. The log starts
    // after the export and therefore covers the import alone.
    const auto writeAndRead = [&path, &written](FCDocument& read) {
        ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &written));
        FASReportLog log;
        ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
        EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
        EXPECT_EQ(OxColladaCompare().compare(written, read), std::vector<std::string>());
    };
    FCDocument read;
    writeAndRead(read);
    // Checks the file left by the first call, so it has to run before the second call overwrites
    // it.
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(QString::fromStdString(path));
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const FCDPhysicsScene* back = read.GetPhysicsSceneLibrary()->GetEntity(0);
    EXPECT_EQ(back->GetGravity(), FMVector3(0, 0, -9.81f));
    EXPECT_FLOAT_EQ(back->GetTimestep(), 0.005f);

    // A force field's own content is not written here, so this one is not
    // checked against the schema.
    FCDForceField* wind = written.GetForceFieldLibrary()->AddEntity();
    // The id is what the scene's instance refers to in the file, so the field needs one to be
    // found again after reading.
    wind->SetDaeId("wind");
    wind->SetName("wind");
    world->AddForceFieldInstance(wind);
    // A fresh document takes the second file, so nothing from the first read can satisfy the
    // checks below.
    FCDocument withForceField;
    writeAndRead(withForceField);
    const FCDPhysicsScene* windy = withForceField.GetPhysicsSceneLibrary()->GetEntity(0);
    ASSERT_EQ(windy->GetForceFieldInstancesCount(), 1u);
    EXPECT_EQ(windy->GetForceFieldInstance(0)->GetEntity(), withForceField.GetForceFieldLibrary()->GetEntity(0));
}

} // namespace
