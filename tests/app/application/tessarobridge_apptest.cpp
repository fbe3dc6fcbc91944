// File > Send to Tessaro... as a user does it in the window: the modeller
// starts from the install folder the registry names, the figure picked in
// the viewport reaches it as one block, and what it sends back is placed
// through the bridge's dialogs.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxbridgetestprop.h"
#include "oxdefaultmaterial.h"
#include "oxfakemodeller.h"
#include "oxfigurewelder.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

class TessaroBridgeInTheWindow : public oxtest::ApplicationTest {
protected:
    QList<QJsonObject> blocks() const
    {
        QList<QJsonObject> sent;
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            if (line.value("code").toInt(-1) == 1)
                sent << line;
        return sent;
    }
    // The modeller installed, told to send each block back with `moves`.
    void installReturningModeller(const QByteArray& moves)
    {
        const QString registry = folder.filePath(QStringLiteral("registry"));
        ASSERT_TRUE(oxtest::FakeModeller::installAsTessaro(install, registry));
        qputenv("NUVORA_REGISTRY", registry.toLocal8Bit());
        qputenv("FAKEMODELLER_RETURN", "1");
        qputenv("FAKEMODELLER_MOVE", moves);
    }
    void TearDown() override
    {
        quitModeller();
        for (const char* name : {"NUVORA_REGISTRY", "FAKEMODELLER_RETURN", "FAKEMODELLER_MOVE"})
            qunsetenv(name);
        OxAppSettings(QString()).removeValue(QStringLiteral("TessaroBridgeTools"));
        ApplicationTest::TearDown();
        EXPECT_EQ(OxTestEnvironment::sharedMemoryEntries(), QStringList()) << "the link leaves nothing in /dev/shm";
    }
    // The modeller quit as its user would: it tells the bridge, which lets go
    // of the link, and leaves. Ended with the window instead, it would be
    // killed holding the link's names.
    void quitModeller()
    {
        QAction* send = window ? menuAction(QStringLiteral("File/Send to Tessaro...")) : nullptr;
        auto* modeller = send ? send->findChild<QProcess*>() : nullptr;
        if (!modeller || modeller->state() == QProcess::NotRunning)
            return;
        modeller->terminate();
        EXPECT_TRUE(oxtest::waitUntil([modeller] { return modeller->state() == QProcess::NotRunning; }))
            << "the modeller did not quit";
    }
    // A lamp in the middle of the view, picked.
    OxNode* pickedLamp()
    {
        OxNode* lamp =
            oxtest::makeBridgeTestProp(new OxDefaultMaterial(QStringLiteral("a")), new OxDefaultMaterial(QStringLiteral("b")));
        lamp->setLabel(QStringLiteral("Lamp"));
        oxScene->addNode(lamp);
        viewport()->frameCamera();
        settle();
        click(viewportPoint(OxVec3(10, 5, 0)));
        EXPECT_EQ(oxScene->getPrimarySelection(), lamp);
        return lamp;
    }
    // Sends the picked node from the File menu and waits for what comes back.
    std::function<void()> sendAndWaitFor(const std::function<bool()>& back)
    {
        return [this, back] {
            triggerMenu(QStringLiteral("File/Send to Tessaro..."));
            EXPECT_TRUE(oxtest::waitUntil(back)) << "nothing came back";
        };
    }
    // How often the modeller heard that the bridge read what it sent back.
    int readBacks() const
    {
        int count = 0;
        for (const QJsonObject& line : oxtest::FakeModeller::received(install))
            count += line.value("code").toInt(-1) == 3;
        return count;
    }
    // Until the modeller knows its `count`th block was read: a modeller ended
    // before would leave the block behind for the next test.
    void expectReadBack(int count = 1) const
    {
        EXPECT_TRUE(oxtest::waitUntil([this, count] { return readBacks() >= count; }));
    }
    // Sends the picked lamp, types the morph `name` in Morphs\TessaroBridge
    // into the Create Morph dialog for what comes back and waits until the
    // modeller knows it was read; `typed` sees the dialog before OK.
    OxMorph* sendAndCreateMorph(OxNode* lamp, const QString& name, const std::function<void(QWidget*)>& typed)
    {
        const int readBefore = readBacks();
        const auto isCreateMorph = [](QWidget* widget) { return widget->objectName() == QLatin1String("Create Morph"); };
        const auto typeAndCreate = [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Action for Lamp"));
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("TsBridgeMorphName"));
            auto* group = dialog->findChild<QComboBox*>(QStringLiteral("TsBridgeMorphGroup"));
            ASSERT_TRUE(nameEdit && group);
            nameEdit->selectAll();
            QTest::keyClicks(nameEdit, name);
            group->lineEdit()->selectAll();
            QTest::keyClicks(group->lineEdit(), QStringLiteral("Morphs\\TessaroBridge"));
            typed(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        EXPECT_TRUE(oxtest::answerModalDialog(isCreateMorph, typeAndCreate,
                                              sendAndWaitFor([&] { return morphOf(lamp, name) != nullptr; })))
            << "no Create Morph dialog";
        expectReadBack(readBefore + 1);
        OxMorph* morph = morphOf(lamp, name);
        if (morph) {
            EXPECT_EQ(morph->getValueChannel()->getPath(), QStringLiteral("Morphs/TessaroBridge"));
        }
        return morph;
    }
    static OxMorph* morphOf(OxNode* node, const QString& name)
    {
        return node->getObject() ? qobject_cast<OxMorph*>(node->getObject()->findModifier(name)) : nullptr;
    }

    QTemporaryDir folder;
    QString install = folder.filePath(QStringLiteral("Tessaro"));
};

// How many pixels of two pictures of one size differ.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

TEST_F(TessaroBridgeInTheWindow, aPropMovedInTheModellerComesBackAsTheMorphTypedInTheCreateMorphDialog)
{
    installReturningModeller("0-3:0,6,0");
    OxNode* lamp = pickedLamp();
    QImage sent;
    oxtest::grabWindowOnceDrawn(window, viewport(), &sent, [](const QImage&) { return true; });

    OxMorph* morph = sendAndCreateMorph(lamp, QStringLiteral("My Morph"), [this](QWidget* dialog) {
        screenshot(QStringLiteral("create-morph"));
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("TessaroBridgeInTheWindow.create-morph-dialog.png"));
    });
    ASSERT_TRUE(morph);
    EXPECT_EQ(oxScene->getNumNodes(), 1) << "no prop besides the morph";
    typeInParameters(morph->getValueChannel(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(morph->getValueChannel()->getValue(), 1.0f);
    QImage morphed;
    oxtest::grabWindowOnceDrawn(window, viewport(), &morphed,
                                [&](const QImage& image) { return differingPixels(image, sent) > 200; });
    EXPECT_GT(differingPixels(morphed, sent), 200) << "the viewport shows the moved shape";
    screenshot(QStringLiteral("morphed"));
}

// The modeller launched once takes a second send of the session as it took
// the first, through the same message map and a new data block each way.
TEST_F(TessaroBridgeInTheWindow, aSecondSendInTheSameSessionComesBackAsASecondMorph)
{
    installReturningModeller("0-3:0,6,0");
    OxNode* lamp = pickedLamp();
    const auto noLook = [](QWidget*) {};
    OxMorph* first = sendAndCreateMorph(lamp, QStringLiteral("First"), noLook);
    ASSERT_TRUE(first);
    screenshot(QStringLiteral("first-morph"));
    ASSERT_EQ(oxScene->getPrimarySelection(), lamp) << "the lamp stays picked";
    OxMorph* second = sendAndCreateMorph(lamp, QStringLiteral("Second"), noLook);
    ASSERT_TRUE(second) << "the second round trip came back";
    screenshot(QStringLiteral("second-morph"));

    EXPECT_NE(first, second);
    EXPECT_EQ(blocks().size(), 2) << "the one modeller received both sends";
    EXPECT_EQ(oxScene->getNumNodes(), 1) << "no prop besides the morphs";
    typeInParameters(second->getValueChannel(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(second->getValueChannel()->getValue(), 1.0f);
}

TEST_F(TessaroBridgeInTheWindow, withTheToolsSettingTheQuillenDialogAsksAndItsPropertyMenuCreates)
{
    installReturningModeller("0-3:0,6,0");
    OxAppSettings(QString()).setIntValue(QStringLiteral("TessaroBridgeTools"), 1);
    pickedLamp();

    bool asked = false;
    const auto isQuillen = [](QWidget* widget) { return widget->windowTitle() == QLatin1String("Quillen Pro"); };
    const auto openPropertyMenu = [&](QWidget* dialog) {
        asked = true;
        screenshot(QStringLiteral("quillen"));
        auto* action = dialog->findChild<QComboBox*>(QStringLiteral("TessaroBridgehAction"));
        ASSERT_TRUE(action) << "the bridge form's \"Action:\" choice";
        EXPECT_EQ(action->currentText(), QStringLiteral("Create Morph"));
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("QuillenSourceList"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->topLevelItemCount(), 1) << "one source row, the mesh sent back";
        const QList<QTreeWidgetItem*> rows = list->findItems(QStringLiteral("Property:"), Qt::MatchRecursive);
        ASSERT_FALSE(rows.isEmpty());
        list->scrollToItem(rows.first());
        // The row's property menu, its "Create..." entry and the creation dialog, dismissed.
        OxQuestions::queueChoice(0);
        OxQuestions::queueDialogResult(QDialog::Rejected);
        const QPoint at = list->visualItemRect(rows.first()).center();
        emit list->customContextMenuRequested(QPoint(list->columnViewportPosition(1) + 4, at.y()));
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << OxQuestions::askedQuestions().join('\n').toStdString();
        EXPECT_FALSE(OxQuestions::askedQuestions().filter(QStringLiteral("PropertyTreeMenuCreateDlg")).isEmpty())
            << OxQuestions::askedQuestions().join('\n').toStdString();
        qobject_cast<QDialog*>(dialog)->reject();
    };
    OxQuestions::reset();
    ASSERT_TRUE(oxtest::answerModalDialog(isQuillen, openPropertyMenu, sendAndWaitFor([&] { return asked; })))
        << "no Quillen Pro dialog";
    expectReadBack();
    EXPECT_EQ(oxScene->getNumNodes(), 1) << "Cancel places nothing";
}

TEST_F(TessaroBridgeInTheWindow, thePickedFigureReachesTheModellerLaunchedFromTheFileMenu)
{
    const QString registry = folder.filePath(QStringLiteral("registry"));
    ASSERT_TRUE(oxtest::FakeModeller::installAsTessaro(install, registry));
    qputenv("NUVORA_REGISTRY", registry.toLocal8Bit());
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    ASSERT_NO_FATAL_FAILURE(sendChestTo(QStringLiteral("Tessaro"), figure));
    ASSERT_TRUE(oxtest::waitUntil([&] { return !blocks().isEmpty(); })) << "the modeller received no block";
    screenshot(QStringLiteral("sent"));

    const OxFigureWelder welder(figure, false, true, true, true);
    const QJsonObject block = blocks().first();
    EXPECT_EQ(block.value("label").toString(), figure->getLabel());
    EXPECT_EQ(block.value("vertices").toInt(), welder.geometry()->getNumVertices());
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    qunsetenv("NUVORA_REGISTRY");
}

} // namespace

namespace {

// Without a modeller installed, Send tells the user in the window, once.
TEST_F(TessaroBridgeInTheWindow, withoutTheModellerSendSaysSoInTheWindow)
{
    qputenv("NUVORA_REGISTRY", folder.filePath(QStringLiteral("empty registry")).toLocal8Bit());
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Yes);
    triggerMenu(QStringLiteral("File/Send to Tessaro..."));
    const QStringList told = OxQuestions::askedQuestions().filter(QStringLiteral("Send to Tessaro: Tessaro is not installed"));
    EXPECT_EQ(told.size(), 1) << OxQuestions::askedQuestions().join('\n').toStdString();
}

} // namespace
