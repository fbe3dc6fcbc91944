/*
 * Implements the fixtures that drive the exporter at three depths: begin() opens a scene for
 * calling single methods, exportScene() runs a whole write() with a queued dialog answer, and
 * writeChoosing() runs it with a real dialog. The two whole-export fixtures empty the shared
 * application scene before and after each test, so nodes do not carry over. FbxExportFiles::read()
 * then loads the written file by its detected form.
 */
#include "fbxexportfixture.h"

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "kfbxnode.h"
#include "luoptionsdlg.h"
#include "modaldialoganswer.h"
#include "oxfileiodlg.h"

#include "oxquestions.h"
#include "oxscene.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>

void FbxExportTest::begin(unsigned sceneNodes, int fileFormat, bool animate)
{
    // Defaults come back first, so a second begin() in one test inherits nothing from the first.
    options().resetDefaults();
    options().setSceneNodes(sceneNodes);
    options().setFileFormat(fileFormat);
    // Bit 0x10000 is the one that turns animation on.
    options().setSceneComponents(animate ? 0x10001 : 0x1);
    exporter.beginScene();
    ASSERT_TRUE(exporter.getRootNode());
}

KFbxNode* FbxExportTest::exported(const QString& name) const
{
    KFbxNode* root = exporter.getRootNode();
    // Looks at direct children of the root only; a null root gives null.
    for (int i = 0; root && i < root->getChildCount(); ++i)
        if (root->getChild(i)->getName() == name)
            return root->getChild(i);
    return nullptr;
}

void FbxSceneExportTest::SetUp()
{
    oxScene->clear();
    OxQuestions::reset();
    exporter.getExportOptions()->resetDefaults();
}

void FbxSceneExportTest::TearDown()
{
    oxScene->clear();
}

QString FbxSceneExportTest::exportScene(const QString& name)
{
    const QString path = folder.filePath(name);
    // The answer has to be queued before write(), which asks for it while it runs.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    return exporter.write(path, nullptr) == 0 ? path : QString();
}

FbxRecord FbxExportFiles::read(const QString& path, bool* binary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FbxRecord();
    const QByteArray bytes = file.readAll();
    const bool isBinary = FbxBinaryReader::isBinary(bytes);
    // When the file cannot be opened, the function has already returned and `binary` keeps its old
    // value.
    if (binary)
        *binary = isBinary;
    return isBinary ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
}

void FbxWindowExportTest::SetUp()
{
    // The window comes up before the scene is touched, and TearDown() undoes this in reverse.
    MainWindowTest::SetUp();
    oxScene->clear();
    OxQuestions::reset();
    exporter.getExportOptions()->resetDefaults();
}

void FbxWindowExportTest::TearDown()
{
    oxScene->clear();
    MainWindowTest::TearDown();
}

bool FbxWindowExportTest::writeChoosing(const QString& path, const std::function<void(LuOptionsDlg*)>& choose)
{
    // Starts as a failure, so a write that never ran is not taken for success.
    unsigned result = 1;
    const bool answered = oxtest::answerModalDialog([](QWidget* dialog) { return dialog->findChild<LuOptionsDlg*>() != nullptr; },
                                                    [&](QWidget* dialog) {
                                                        choose(dialog->findChild<LuOptionsDlg*>());
                                                        static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
                                                    },
                                                    [&] { result = exporter.write(path, nullptr); });
    return answered && result == 0;
}

void PrintTo(const FbxLayout& layout, std::ostream* out)
{
    *out << fbxLayoutName({layout, 0});
}

std::string fbxLayoutName(const ::testing::TestParamInfo<FbxLayout>& info)
{
    return std::string(info.param.fileFormat == 0 ? "Standard" : "Turned") + (info.param.binary ? "Binary" : "Ascii");
}

const std::vector<FbxLayout>& allFbxLayouts()
{
    static const std::vector<FbxLayout> layouts = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    return layouts;
}
