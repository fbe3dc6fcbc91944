// A script exports the sample figure as OBJ, FBX and COLLADA in both profiles
// with options it chooses itself, and nothing asks the user anything.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfiles.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs one script that does the exporting, then judges the files it left from outside, by their
// text. The script goes in through importFile(), so an error thrown in it comes back as a result
// other than 0. It also reads its own OBJ back in, which puts a prop into the scene whose height
// can be compared with the numbers in the file.
class ScriptExport : public oxtest::ApplicationTest {};

// Each %1 becomes the temporary folder. options() picks the setter by the type of the value: true
// goes to setBoolValue, text to setStringValue, and a number such as 0 for "FileBinary" to
// setFloatValue. The export without options is expected to fail with code 100 and a message, and
// that is not an error of the script.
const char* const ExportScript = R"(
function options(values) {
    var settings = new OxFileIOSettings();
    settings.setIntValue("RunSilent", 1);
    for (var key in values) {
        var value = values[key];
        if (typeof value === "boolean")
            settings.setBoolValue(key, value);
        else if (typeof value === "string")
            settings.setStringValue(key, value);
        else
            settings.setFloatValue(key, value);
    }
    return settings;
}
function exported(name, values) {
    var code = oxApp.getExportMgr().exportFile("%1/" + name, options(values));
    if (code !== 0)
        throw new Error(name + " gave " + code + ": " + oxApp.getExportMgr().getLastError());
}
exported("figure.obj", {"Scale": 100, "WriteO": true, "WriteMtllib": false});
exported("figure.fbx", {"FileBinary": 0});
exported("own.dae", {"ExportProfile": 0});
exported("generic.dae", {"ExportProfile": 1});
// Read back in centimetres, as written.
var code = oxApp.getImportMgr().importFile("%1/figure.obj", options({"Scale": 1}));
if (code !== 0)
    throw new Error("import gave " + code + ": " + oxApp.getImportMgr().getLastError());
// Without "RunSilent" the OBJ exporter asks; nobody answers here.
var unanswered = oxApp.getExportMgr().exportFile("%1/unanswered.obj");
if (unanswered !== 100 || oxApp.getExportMgr().getLastError() === "")
    throw new Error("an unanswered export said " + unanswered + " '" + oxApp.getExportMgr().getLastError() + "'");
if (!new OxMorph(new OxMorphDeltas()).getDeltas())
    throw new Error("OxMorph dropped its deltas");
var refused = false;
try {
    new OxMorph(3);
} catch (error) {
    refused = true;
}
if (!refused)
    throw new Error("OxMorph dropped a number without a word");
)";

TEST_F(ScriptExport, aScriptChoosesEachExportersOptionsAndNothingAsks)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("export.kya"));
    {
        // The inner block closes the file, and so flushes it, before importFile() reads it.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::fromLatin1(ExportScript).arg(folder.path()).toUtf8());
    }
    // Every dialog is refused here: an export that asked would fail the script.
    OxQuestions::reset();
    EXPECT_EQ(oxApp->getImportMgr()->importFile(script), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    // The refused export must not leave a file, not even an empty one.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("unanswered.obj"))));

    // OBJ in centimetres (the sample figure stands about 170 tall), with objects and no library.
    const QByteArray obj = oxtest::fileBytes(folder.filePath(QStringLiteral("figure.obj")));
    // Finds the greatest y in the text. The pattern wants "v" and a space at the start of a line,
    // which leaves out "vn" and "vt" lines, and captures the second number: "v 1.5 170.2 -3" gives
    // 170.2.
    double top = 0;
    auto vertex = QRegularExpression(QStringLiteral("^v \\S+ (\\S+) "), QRegularExpression::MultilineOption)
                      .globalMatch(QString::fromLatin1(obj));
    while (vertex.hasNext())
        top = qMax(top, vertex.next().captured(1).toDouble());
    // Tells a height of about 170 from 1.7, the same figure without the factor of 100.
    EXPECT_GT(top, 100.0);
    // The import took the script's scale: its prop stands as tall as the numbers say.
    OxNode* prop = oxScene->getNodeList().last();
    // Taking the last node assumes that the prop was added at the end; the label, equal to the
    // file's base name, confirms it.
    ASSERT_EQ(prop->getLabel(), QStringLiteral("figure"));
    const auto* mesh = qobject_cast<OxVertexMesh*>(prop->getObject()->getGeometry());
    ASSERT_NE(mesh, nullptr);
    double importedTop = 0;
    for (int v = 0; v < mesh->getNumVertices(); ++v)
        importedTop = qMax(importedTop, double(mesh->getVertex(v).y));
    // A tenth of a percent, about 0.17 at a height of 170, leaves room for rounding in the text
    // but not for another scale.
    EXPECT_NEAR(importedTop, top, 1e-3 * top);
    EXPECT_TRUE(obj.contains("\no "));
    EXPECT_FALSE(obj.contains("mtllib"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("figure.mtl"))));
    // FBX as text.
    EXPECT_TRUE(oxtest::fileBytes(folder.filePath(QStringLiteral("figure.fbx"))).startsWith("; FBX")) << "not ASCII FBX";
    // COLLADA with this program's extras, and without them for other programs.
    EXPECT_TRUE(oxtest::fileBytes(folder.filePath(QStringLiteral("own.dae"))).contains("OXAClassAttributes"));
    const QByteArray generic = oxtest::fileBytes(folder.filePath(QStringLiteral("generic.dae")));
    // Without this, an empty file would pass the check that follows, which only looks for
    // something absent.
    EXPECT_TRUE(generic.contains("<COLLADA"));
    EXPECT_FALSE(generic.contains("OXAClassAttributes"));
}

} // namespace
