// The shader builder as a user reaches it: its pane opened, a surface shader
// picked in the catalog's gallery, its Designer page opened through its tab
// and the network compiled with the page's Compile Shader button.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxquestions.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class ShaderBuilderAppTest : public oxtest::ApplicationTest {
protected:
    // The pane's notebook: the tab widget whose first page is "Catalog".
    static QTabWidget* notebookOf(QWidget* pane)
    {
        for (QTabWidget* tabs : pane->findChildren<QTabWidget*>())
            if (tabs->count() > 0 && tabs->tabText(0) == QLatin1String("Catalog"))
                return tabs;
        return nullptr;
    }

    static QListWidgetItem* galleryItem(QListWidget* gallery, const QString& caption)
    {
        const QList<QListWidgetItem*> found = gallery->findItems(caption, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    static int tabStartingWith(const QTabWidget* tabs, const QString& prefix)
    {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).startsWith(prefix))
                return i;
        return -1;
    }

    // The compiled shaders named `name` below the program's shader folder.
    static QStringList compiledShaders(const QString& name)
    {
        QStringList found;
        QDirIterator it(oxApp->getAppDataPath() + QStringLiteral("/shaders"), {name + QStringLiteral(".*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
};

TEST_F(ShaderBuilderAppTest, AShaderPickedInTheCatalogOpensInTheDesignerAndCompilesFromThere)
{
    QWidget* pane = showPane(QStringLiteral("Shader Builder"));
    ASSERT_NE(pane, nullptr);
    settle();
    QTabWidget* notebook = notebookOf(pane);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->count(), 1) << "the Designer tab shows once a shader is picked";

    QListWidget* gallery = nullptr;
    for (QListWidget* list : notebook->widget(0)->findChildren<QListWidget*>())
        if (list->isVisible() && galleryItem(list, QStringLiteral("OxSimplePlastic")))
            gallery = list;
    ASSERT_NE(gallery, nullptr) << "the Surface category's gallery lists the built-in OxSimplePlastic";
    EXPECT_TRUE(galleryItem(gallery, QStringLiteral("Reset Shader")));
    QListWidgetItem* item = galleryItem(gallery, QStringLiteral("OxSimplePlastic"));
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, gallery->visualItemRect(item).center());
    settle();

    const int designerTab = tabStartingWith(notebook, QStringLiteral("Designer"));
    ASSERT_GE(designerTab, 0) << "picking a shader adds the Designer tab";
    EXPECT_EQ(notebook->tabText(designerTab), QStringLiteral("Designer (OxSimplePlastic)"));
    QTabBar* tabBar = notebook->tabBar();
    QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tabBar->tabRect(designerTab).center());
    settle();
    ASSERT_EQ(notebook->currentIndex(), designerTab);
    screenshot(QStringLiteral("designer"));

    auto* compile = notebook->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("m_compileShaderBtn"));
    ASSERT_NE(compile, nullptr);
    ASSERT_TRUE(compile->isVisible());
    for (const QString& stale : compiledShaders(QStringLiteral("OxSimplePlastic")))
        QFile::remove(stale);
    QTest::mouseClick(compile, Qt::LeftButton);
    settle();
    EXPECT_FALSE(OxQuestions::askedQuestions().join(QLatin1Char('\n')).contains(QStringLiteral("Compile Error")))
        << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(compiledShaders(QStringLiteral("OxSimplePlastic")).isEmpty()) << "Compile Shader installs the compiled shader";
}

} // namespace
