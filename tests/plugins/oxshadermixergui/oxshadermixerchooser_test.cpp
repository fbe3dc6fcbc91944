// New brick-user windows: the chooser's default names, New with typed and
// blank names, From Scene with repeated scene keys, and the start-up window.
#include "brickwidgettest.h"
#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickuserscene.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshadermixerchooser.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct ChooserTestQuestions {
    ChooserTestQuestions()
    {
        oxtest::registerBrickWidgetTestClasses();
        OxQuestions::reset();
    }
    ~ChooserTestQuestions() { OxQuestions::reset(); }
};

IOxBrickUser* chooserKind(OxShaderMixerPane& pane, const QString& typeName)
{
    for (IOxBrickUser* kind : pane.getBrickUserKinds())
        if (kind->getTypeName() == typeName)
            return kind;
    return nullptr;
}

QStringList chooserTabs(OxShaderMixerPaneMainWgt* main)
{
    QStringList tabs;
    for (int i = 0; i < main->getWindowTabs()->count(); ++i)
        tabs << main->getWindowTabs()->tabText(i);
    return tabs;
}

} // namespace

TEST(ShaderMixerChooser, offersEveryKindAndRefreshesTheUniqueNameOnEveryKindChange)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    auto* light = new OxBrickLight(QStringLiteral("Light"));
    light->setEditorCopy(true);
    main->newWindow(light);
    OxShaderMixerChooser chooser(QStringLiteral("New"), pane.getBrickUserKinds(), main, nullptr);
    EXPECT_EQ(chooser.windowTitle(), "New");
    ASSERT_EQ(chooser.selectionBox->count(), pane.getBrickUserKinds().size());
    for (int i = 0; i < chooser.selectionBox->count(); ++i) {
        EXPECT_EQ(chooser.selectionBox->itemText(i), pane.getBrickUserKinds().at(i)->getTypeName());
        EXPECT_TRUE(chooser.selectionBox->itemIcon(i).isNull());
    }
    EXPECT_EQ(chooser.selectedKind(), pane.getBrickUserKinds().at(0));
    EXPECT_EQ(chooser.nameBox->text(), pane.getBrickUserKinds().at(0)->getTypeName());
    chooser.nameBox->setText(QStringLiteral("typed"));
    chooser.selectionBox->setCurrentIndex(chooser.selectionBox->findText(QStringLiteral("Light")));
    EXPECT_EQ(chooser.nameBox->text(), "Light_0");
    chooser.selectionBox->setCurrentIndex(0);
    EXPECT_EQ(chooser.nameBox->text(), pane.getBrickUserKinds().at(0)->getTypeName());

    OxShaderMixerChooser empty(QStringLiteral("New"), {}, main, nullptr);
    EXPECT_EQ(empty.selectedKind(), nullptr);
    EXPECT_TRUE(empty.nameBox->text().isEmpty());
}

TEST(ShaderMixerChooser, newNamesTheUserAfterTheTrimmedNameOrItsKindMadeUnique)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* light = chooserKind(pane, QStringLiteral("Light"));
    ASSERT_NE(light, nullptr);
    struct Case {
        const char* typed;
        const char* name;
    };
    for (const Case& c : {Case{"", "Light"}, Case{"   ", "Light_0"}, Case{" Glass ", "Glass"}, Case{"Glass", "Glass_0"},
                          Case{"\tGlass\n", "Glass_1"}}) {
        OxShaderMixerDockWidget* window = main->openNewUser(light, QLatin1String(c.typed));
        ASSERT_NE(window, nullptr) << c.typed;
        EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), c.name);
        EXPECT_EQ(main->getWindowTabs()->currentWidget(), window);
        EXPECT_EQ(main->getWindowTabs()->tabText(main->getWindowTabs()->currentIndex()), c.name);
    }
    EXPECT_EQ(main->openNewUser(nullptr, QString()), nullptr);

    // Through the dialog: accepted with the first kind, a material, and its default name, or cancelled.
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    const int before = main->getOpenWindows().size();
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(main->newWindow(), nullptr);
    EXPECT_EQ(main->getOpenWindows().size(), before);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxShaderMixerDockWidget* window = main->newWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->getOpenWindows().size(), before + 1);
    EXPECT_EQ(main->getOpenWindows().constLast(), window);
    EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), "Material");
}

TEST(ShaderMixerChooser, newMaterialsStartFromTheConvertedDefaultMaterial)
{
    ChooserTestQuestions questions;
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    // The start-up window: the converted material under its own name.
    ASSERT_EQ(main->getOpenWindows().size(), 1);
    IOxBrickUser* startUp = main->getOpenedUsers().at(0);
    EXPECT_EQ(main->getWindowTabs()->tabText(0), startUp->getName());
    EXPECT_EQ(startUp->getName(), "Oxa Default Material");
    EXPECT_FALSE(startUp->getBricks().isEmpty());

    IOxBrickUser* material = chooserKind(pane, QStringLiteral("Material"));
    ASSERT_NE(material, nullptr);
    OxShaderMixerDockWidget* window = main->openNewUser(material, QString());
    ASSERT_NE(window, nullptr);
    IOxBrickUser* made = main->getOpenedUsers().constLast();
    EXPECT_EQ(made->getName(), "Material");
    EXPECT_EQ(made->getBricks().size(), startUp->getBricks().size());
    EXPECT_EQ(main->openNewUser(material, QString())->windowTitle(), made->getTypeName());
    EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), "Material_0");
}

TEST(ShaderMixerChooser, fromSceneOpensOneWindowPerSceneKeyInSceneOrder)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* lightKind = chooserKind(pane, QStringLiteral("Light"));
    ASSERT_NE(lightKind, nullptr);
    const int before = main->getOpenWindows().size();
    // Cancelled, or with no scene users of the kind, nothing opens and nothing is asked.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    main->fromScene();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    main->fromScene();
    main->openSceneUsers(lightKind);
    EXPECT_EQ(main->getOpenWindows().size(), before);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2) << qPrintable(OxQuestions::askedQuestions().join('|'));

    QList<OxBrickLight*> lights;
    for (const char* name : {"Key", "Fill", "Key"}) {
        auto* light = new OxBrickLight(QLatin1String(name));
        ASSERT_TRUE(oxScene->addNode(light));
        light->setName(QLatin1String(name));
        lights << light;
    }
    const float intensities[] = {0.75f, 0.25f, 0.5f};
    for (int i = 0; i < 3; ++i)
        lights.at(i)->setIntensity(intensities[i]);
    main->openSceneUsers(lightKind);
    ASSERT_EQ(main->getOpenWindows().size(), before + 2);
    // Copies of the first "Key" and of "Fill", in scene order, under the kind's name.
    const QList<IOxBrickUser*> opened = main->getOpenedUsers().mid(before);
    EXPECT_EQ(chooserTabs(main).mid(before), QStringList({"Light", "Light"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(opened.at(i), static_cast<IOxBrickUser*>(lights.at(i)));
        EXPECT_FLOAT_EQ(qobject_cast<OxBrickLight*>(opened.at(i)->getElement())->getIntensity(), intensities[i]) << i;
    }
    EXPECT_EQ(lights.at(0)->getName(), "Key");
    oxScene->clear();
}
