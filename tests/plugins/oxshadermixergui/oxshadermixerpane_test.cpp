// The mixer pane's brick yard: registered bricks filed by branch and
// category in the tree and the "Insert Brick..." menu, the bricks saved in
// the custom-brick folder, double-click insertion and the pane's actions.
#include "brickwidgettest.h"
#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickfactoryaction.h"
#include "oxbrickfactorymenu.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickuserscene.h"
#include "oxplugin.h"
#include "oxquestions.h"
#include "oxsettings.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpaneitemrefresh.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshadermixerpaneshowmenus.h"
#include "oxshadermixerutility.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLayout>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

// A function or root brick with a fixed name and category, one class per
// case since the catalogue lists classes.
class OxCatalogueTestBrick : public OxWidgetTestBrick {
    Q_OBJECT
public:
    // The category is kept exactly as given, slashes included, so a subclass can hand the
    // catalogue an untidy one. Type 0 is expected under "Functions" and type 1 under "Roots".
    OxCatalogueTestBrick(const char* name, const char* category, int type)
        : m_name(QLatin1String(name)), m_category(QLatin1String(category)), m_type(type)
    {
    }
    int type() const override { return m_type; }
    QString getPreferredName() const override { return m_name; }
    QString getDefaultCategory() const override { return m_category; }

private:
    QString m_name;
    QString m_category;
    int m_type;
};

// This brick and the next have categories that both end in "X" under different parents. A
// catalogue that looked categories up by their last part alone would file both bricks in one
// place.
class OxCatalogueAXBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueAXBrick() : OxCatalogueTestBrick("AX Brick", "Cat A/X", 0) {}
};
class OxCatalogueBXBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueBXBrick() : OxCatalogueTestBrick("BX Brick", "Cat B/X", 0) {}
};
// Its name and category give the path "Test Lights/Spot", which is also the category path of the
// plain brick below.
class OxCatalogueSpotNamedBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueSpotNamedBrick() : OxCatalogueTestBrick("Spot", "Test Lights", 1) {}
};
// Leading, doubled and trailing slashes must not create nameless levels: this brick belongs in the
// same category as the plain one.
class OxCatalogueSlashedBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueSlashedBrick() : OxCatalogueTestBrick("Slashed Spot", "//Test Lights//Spot/", 1) {}
};
class OxCataloguePlainBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCataloguePlainBrick() : OxCatalogueTestBrick("Plain Spot", "Test Lights/Spot", 1) {}
};
// With no category at all, the brick hangs directly under its branch.
class OxCatalogueEmptyBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueEmptyBrick() : OxCatalogueTestBrick("Uncategorised", "", 0) {}
};
// Once the empty parts are dropped nothing remains of this category, so it must behave like the
// empty one, here in the other branch.
class OxCatalogueOnlySlashesBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueOnlySlashesBrick() : OxCatalogueTestBrick("Only Slashes", "///", 1) {}
};
// A brick class whose factory makes no brick.
class OxCatalogueBrokenBrick : public OxCatalogueTestBrick {
    Q_OBJECT
public:
    Q_INVOKABLE OxCatalogueBrokenBrick() : OxCatalogueTestBrick("Broken", "Broken", 0) {}
};

namespace {

// The template still supplies the class information, so the plugin accepts this factory like the
// others; the failure shows up when a brick is requested and null comes back.
class OxCatalogueBrokenFactory : public OxTClassFactory<OxCatalogueBrokenBrick> {
public:
    using OxTClassFactory<OxCatalogueBrokenBrick>::OxTClassFactory;
    QObject* newInstance() const override { return nullptr; }
};

// The number is padded to two decimal digits, so 1 ends the GUID in "4E01" and 8 in "4E08". Keep n
// between 0 and 99, since a third digit would make the last group too long, and give each class
// its own number.
OxGUID catalogueGuid(int n)
{
    return OxGUID::fromString(QStringLiteral("7B1E0C52-3A4D-4F6E-8C9B-0A1B2C3D4E%1").arg(n, 2, 10, QLatin1Char('0')));
}

// The broken class comes first, so a scan that stopped at it would list none of the others.
void registerCatalogueTestBricks()
{
    oxtest::registerBrickWidgetTestClasses();
    // Static because registerPlugin is handed its address, which has to stay valid after this
    // function returns.
    static OxPlugin definition(QStringLiteral("CatalogueTest"), QString(), QString(), 0);
    // Each test calls this function, but the initialiser of a static runs once per process.
    // Registering the classes again could list a brick twice, and the first test expects exactly
    // one entry for each.
    static const bool registered = [] {
        definition.addClassFactory(new OxCatalogueBrokenFactory(catalogueGuid(1)));
        definition.addClassFactory(new OxTClassFactory<OxCatalogueAXBrick>(catalogueGuid(2)));
        definition.addClassFactory(new OxTClassFactory<OxCatalogueBXBrick>(catalogueGuid(3)));
        definition.addClassFactory(new OxTClassFactory<OxCatalogueSpotNamedBrick>(catalogueGuid(4)));
        // Registered before the plain brick on purpose: the first test compares the menu's order
        // with the order of these calls.
        definition.addClassFactory(new OxTClassFactory<OxCatalogueSlashedBrick>(catalogueGuid(5)));
        definition.addClassFactory(new OxTClassFactory<OxCataloguePlainBrick>(catalogueGuid(6)));
        definition.addClassFactory(new OxTClassFactory<OxCatalogueEmptyBrick>(catalogueGuid(7)));
        definition.addClassFactory(new OxTClassFactory<OxCatalogueOnlySlashesBrick>(catalogueGuid(8)));
        oxtest::registerPlugin(&definition);
        return true;
    }();
    Q_UNUSED(registered);
}

// Climbs from the item to its top-level ancestor, putting each text in front of the last, so the
// branch name comes first: "!All Bricks/Roots/Only Slashes". A null item gives an empty string.
QString catalogueItemPath(const QTreeWidgetItem* item)
{
    QStringList parts;
    for (; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// Every brick item of the tree by its path, in tree order.
void catalogueTreeBricks(const QTreeWidgetItem* item, QStringList& out)
{
    // Branches and categories carry no factory in their user data, so they are walked through but
    // not listed. That is how a brick and a category with the same path are kept apart.
    if (item->data(0, Qt::UserRole).canConvert<OxBrickFactory>())
        out.append(catalogueItemPath(item));
    // Children are visited below brick items too, so a brick wrongly nested under another one
    // would still appear in the list.
    for (int i = 0; i < item->childCount(); ++i)
        catalogueTreeBricks(item->child(i), out);
}

QStringList catalogueTree(const QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        catalogueTreeBricks(tree->topLevelItem(i), out);
    return out;
}

// Every entry of the menu by its submenu path, in menu order; submenus end in "/".
void catalogueMenuEntries(const QMenu* menu, const QString& path, QStringList& out)
{
    for (QAction* action : menu->actions()) {
        const QString entry = path.isEmpty() ? action->text() : path + QLatin1Char('/') + action->text();
        // A submenu is listed even when it has no entries, which lets a test see an empty folder.
        // The closing slash keeps the submenu "Spot/" distinct from the brick entry "Spot".
        if (action->menu()) {
            out.append(entry + QLatin1Char('/'));
            catalogueMenuEntries(action->menu(), entry, out);
        } else if (qobject_cast<OxBrickFactoryAction*>(action)) {
            // Separators and actions of other kinds fall through both branches and are left out.
            out.append(entry);
        }
    }
}

// The walk starts with an empty path, so the title of the menu itself does not appear and entries
// begin with "All Bricks" or "User".
QStringList catalogueMenu(const QMenu* menu)
{
    QStringList out;
    catalogueMenuEntries(menu, QString(), out);
    return out;
}

// Searches the whole tree for the last part of the path, then compares full paths, because the
// same text can occur in several places. If a brick and a category share a path, as "Spot" does,
// the first match is returned whatever its kind. No match gives null.
QTreeWidgetItem* catalogueFind(const QTreeWidget* tree, const QString& path)
{
    const QList<QTreeWidgetItem*> items =
        tree->findItems(path.section(QLatin1Char('/'), -1), Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : items)
        if (catalogueItemPath(item) == path)
            return item;
    return nullptr;
}

// The custom-brick folder, emptied, with the given files (name, text).
void catalogueUserFolder(const QList<QPair<QString, QByteArray>>& files)
{
    QDir folder(OxShaderMixerUtility::getCustomBrickPath());
    // This removes the folder itself as well as its contents. With an empty list nothing creates
    // it again here, so those tests start without the folder.
    folder.removeRecursively();
    for (const auto& file : files) {
        const QString path = folder.filePath(file.first);
        // For "a.b/inner.wcb" this creates "a.b". For a name ending in a slash, such as "empty
        // folder/", the path part is the folder itself, so it is created here and the check below
        // skips writing a file.
        QDir().mkpath(QFileInfo(path).path());
        if (file.first.endsWith(QLatin1Char('/')))
            continue;
        QFile out(path);
        // ASSERT_TRUE needs a function that returns void, and a failure leaves just this helper:
        // the calling test is marked as failed but carries on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << qPrintable(path);
        out.write(file.second);
    }
}

// Builds the text of a saved brick, for example "NuvoraClassName" = "OxCatalogueAXBrick"; with the
// quotes included. The label is inserted without escaping, so pass one that contains no double
// quote.
QByteArray catalogueBrickFile(const char* className, const QString& label = QString())
{
    QString text = QStringLiteral("\"NuvoraClassName\" = \"%1\";").arg(QLatin1String(className));
    if (!label.isEmpty())
        text += QStringLiteral(" \"Label\" = \"%1\";").arg(label);
    return text.toUtf8();
}

} // namespace

TEST(ShaderMixerPaneCatalogue, filesEveryRegisteredBrickOnceUnderItsBranchAndCategory)
{
    registerCatalogueTestBricks();
    // Bricks left by an earlier test would appear under "User", and the last check expects that
    // submenu to be empty.
    catalogueUserFolder({});
    OxShaderMixerPaneMainWgt main;
    const QTreeWidget* tree = main.getBrickTree();
    // Stops the test here if an item is missing, since topLevelItem returns null past the end and
    // the next lines dereference it.
    ASSERT_GE(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "!All Bricks");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "User");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Functions");
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "Roots");

    const QStringList treeBricks = catalogueTree(tree);
    const QStringList menuEntries = catalogueMenu(main.getBrickFactoryMenu());
    struct Case {
        const char* tree;
        const char* menu;
    };
    // The tree's first branch carries a "!" that the menu's does not, hence two paths per case.
    // The category "//Test Lights//Spot/" has to come out as "Test Lights/Spot", while "" and
    // "///" add no level between branch and brick.
    const Case cases[] = {
        {"!All Bricks/Functions/Cat A/X/AX Brick", "All Bricks/Functions/Cat A/X/AX Brick"},
        {"!All Bricks/Functions/Cat B/X/BX Brick", "All Bricks/Functions/Cat B/X/BX Brick"},
        {"!All Bricks/Roots/Test Lights/Spot", "All Bricks/Roots/Test Lights/Spot"},
        {"!All Bricks/Roots/Test Lights/Spot/Slashed Spot", "All Bricks/Roots/Test Lights/Spot/Slashed Spot"},
        {"!All Bricks/Roots/Test Lights/Spot/Plain Spot", "All Bricks/Roots/Test Lights/Spot/Plain Spot"},
        {"!All Bricks/Functions/Uncategorised", "All Bricks/Functions/Uncategorised"},
        {"!All Bricks/Roots/Only Slashes", "All Bricks/Roots/Only Slashes"},
    };
    for (const Case& c : cases) {
        // A count of one fails both for a brick that is missing and for one filed twice.
        EXPECT_EQ(treeBricks.count(QString::fromUtf8(c.tree)), 1) << c.tree;
        EXPECT_EQ(menuEntries.count(QString::fromUtf8(c.menu)), 1) << c.menu;
    }
    // The brick named like a category stays a leaf beside its namesake category, which holds the others.
    const QTreeWidgetItem* spotBrick = nullptr;
    const QTreeWidgetItem* category = nullptr;
    // Two items in the tree have the text "Spot", and both have the same path, so catalogueFind
    // cannot separate them. The one with user data is the brick, the other the category.
    for (QTreeWidgetItem* item : tree->findItems(QStringLiteral("Spot"), Qt::MatchExactly | Qt::MatchRecursive))
        (item->data(0, Qt::UserRole).isValid() ? spotBrick : category) = item;
    ASSERT_NE(spotBrick, nullptr);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(spotBrick->childCount(), 0);
    // 1000 is QTreeWidgetItem::UserType. Brick and category share it, so the item type does not
    // tell them apart; the user data does.
    EXPECT_EQ(spotBrick->type(), 1000);
    EXPECT_EQ(category->type(), 1000);
    // The two are the slashed and the plain brick, which shows that both spellings of the category
    // led to one item.
    EXPECT_EQ(category->childCount(), 2);
    // 0x21 is selectable (0x01) plus enabled (0x20), so a category can be neither dragged nor
    // edited. The branch's 0x31 in the next check adds user-checkable (0x10).
    EXPECT_EQ(int(category->flags()), 0x21);
    EXPECT_EQ(int(tree->topLevelItem(0)->flags()), 0x31);
    // The broken class is skipped, and the menu keeps registration order.
    EXPECT_FALSE(treeBricks.join('\n').contains("Broken"));
    // Sorting by name would put "Plain Spot" before "Slashed Spot", so this pair tells
    // registration order from alphabetical order. The AX and BX pair below would pass with either.
    EXPECT_LT(menuEntries.indexOf("All Bricks/Roots/Test Lights/Spot/Slashed Spot"),
              menuEntries.indexOf("All Bricks/Roots/Test Lights/Spot/Plain Spot"));
    EXPECT_LT(menuEntries.indexOf("All Bricks/Functions/Cat A/X/AX Brick"),
              menuEntries.indexOf("All Bricks/Functions/Cat B/X/BX Brick"));
    // "User/" being last also shows that the submenu is empty, because any entry of it would
    // follow.
    EXPECT_EQ(menuEntries.constLast(), "User/");
}

TEST(ShaderMixerPaneCatalogue, insertMenuEmitsOnlyForItsOwnEntries)
{
    registerCatalogueTestBricks();
    OxShaderMixerPaneMainWgt main;
    OxBrickFactoryMenu* menu = main.getBrickFactoryMenu();
    QSignalSpy spy(menu, &OxBrickFactoryMenu::factoryTriggered);
    auto* foreign = new QAction(QStringLiteral("Other"), menu);
    // The action is connected by hand so that its trigger really reaches the menu. Without this
    // line the count of zero would prove nothing.
    QObject::connect(foreign, &QAction::triggered, menu, &OxBrickFactoryMenu::triggered);
    menu->addAction(foreign);
    foreign->trigger();
    EXPECT_EQ(spy.count(), 0);

    OxBrickFactoryAction* entry = nullptr;
    // findChildren searches all levels, which is needed because the brick entries sit in nested
    // submenus and not in the menu itself.
    for (OxBrickFactoryAction* action : menu->findChildren<OxBrickFactoryAction*>())
        if (action->text() == "AX Brick")
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(spy.count(), 1);
    // The first argument of the first emission is compared by its class factory, so the signal
    // must carry the brick of the entry that was triggered.
    EXPECT_EQ(spy.at(0).at(0).value<OxBrickFactory>().getFactory(), entry->getFactory().getFactory());
}

TEST(ShaderMixerPaneCatalogue, listsTheSavedBricksThatPassEveryCheck)
{
    registerCatalogueTestBricks();
    // In UTF-8 the "ü" takes two bytes and the dash three, so reading the file one byte per
    // character would give a different label.
    const QString accented = QStringLiteral("gr\u00fcn \u2013 label");
    // Two of these eleven entries are expected as bricks. Names are cut at the first dot: "a.b"
    // shows as "a" and "x.y.wcb" as "x". Left out are the capital suffix, the hidden file,
    // "name.", the pane class, the unknown class, the file without a class, the broken text and
    // the other suffix.
    catalogueUserFolder({
        {"a.b/inner.wcb", catalogueBrickFile("OxCatalogueAXBrick")},
        {"empty folder/", {}},
        {"x.y.wcb", catalogueBrickFile("OxWidgetTestBrick", accented)},
        {"capital.WCB", catalogueBrickFile("OxWidgetTestBrick")},
        {".hidden.wcb", catalogueBrickFile("OxWidgetTestBrick")},
        {"name.", catalogueBrickFile("OxWidgetTestBrick")},
        {"pane.wcb", catalogueBrickFile("OxWidgetTestPane")},
        {"unknown.wcb", catalogueBrickFile("NoSuchBrickClass")},
        {"noclass.wcb", "\"Label\" = \"x\";"},
        {"broken.wcb", "\"NuvoraClassName\" = "},
        {"other.txt", catalogueBrickFile("OxWidgetTestBrick")},
    });
    // Built after the files are written, because the folder is first read while the widget is
    // constructed.
    OxShaderMixerPaneMainWgt main;
    const QTreeWidget* tree = main.getBrickTree();
    QStringList userBricks;
    catalogueTreeBricks(tree->topLevelItem(1), userBricks);
    EXPECT_EQ(userBricks, QStringList({"User/a/inner", "User/x"}));
    // The list above holds bricks alone, so the empty folder has to be looked up by its own path.
    EXPECT_NE(catalogueFind(tree, "User/empty folder"), nullptr);
    QStringList menuEntries = catalogueMenu(main.getBrickFactoryMenu()).filter(QRegularExpression("^User"));
    EXPECT_EQ(menuEntries, QStringList({"User/", "User/a/", "User/a/inner", "User/empty folder/", "User/x"}));
    // The text is read as UTF-8, as the mixer writes it.
    const OxBrickFactory saved = catalogueFind(tree, "User/x")->data(0, Qt::UserRole).value<OxBrickFactory>();
    EXPECT_EQ(saved.getSettings()->getStringValue(QStringLiteral("Label")), accented);

    // A refresh picks up a new file; the "User" item and menu are the same ones.
    QFile added(QDir(OxShaderMixerUtility::getCustomBrickPath()).filePath("added.wcb"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write(catalogueBrickFile("OxCatalogueBXBrick"));
    // Closing flushes the buffered text to disk; the refresh below might otherwise read an empty
    // file.
    added.close();
    main.createUserMenuAndTree();
    userBricks.clear();
    catalogueTreeBricks(tree->topLevelItem(1), userBricks);
    EXPECT_EQ(userBricks, QStringList({"User/a/inner", "User/added", "User/x"}));
    menuEntries = catalogueMenu(main.getBrickFactoryMenu()).filter(QRegularExpression("^User"));
    // Folders come before files: "empty folder" stands ahead of "added" although its name sorts
    // later.
    EXPECT_EQ(menuEntries, QStringList({"User/", "User/a/", "User/a/inner", "User/empty folder/", "User/added", "User/x"}));
    // The two are "All Bricks" and "User". A refresh that built a second "User" menu beside the
    // old one would make three.
    EXPECT_EQ(main.getBrickFactoryMenu()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    // The folder is shared by every test in the process, so the files are removed again.
    catalogueUserFolder({});
}

TEST(ShaderMixerPaneCatalogue, paneActionsWithoutAPaneDoNothingAndShowTheBrickFolder)
{
    registerCatalogueTestBricks();
    OxShaderMixerPaneItemRefresh refresh;
    EXPECT_EQ(refresh.text(), "Refresh Custom Bricks");
    EXPECT_EQ(refresh.getDescription(), "Refreshes the list of saved bricks.");
    EXPECT_EQ(refresh.getActionGroup(), "Shader Mixer");
    EXPECT_EQ(refresh.getDefaultMenuPath(), "::OxShaderMixerPane");
    // No pane exists in this test, so the action has nothing to refresh and must simply return.
    refresh.executeAction();

    OxShaderMixerPaneShowMenus show;
    EXPECT_EQ(show.text(), "Open To User Menus...");
    EXPECT_EQ(show.getDescription(), "Opens a file window that shows the user bricks.");
    EXPECT_EQ(show.getActionGroup(), "Shader Mixer");
    EXPECT_EQ(show.getDefaultMenuPath(), "::OxShaderMixerPane");
    QList<QUrl> shown;
    // Catches the URL in a list, so that no file window opens during the test.
    oxApp->setURLHandler([&shown](const QUrl& url) { shown.append(url); });
    show.executeAction();
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope, and ahead of the assertion below, which may leave the test early.
    oxApp->setURLHandler({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0), QUrl::fromLocalFile(OxShaderMixerUtility::getCustomBrickPath() + QLatin1Char('/')));
    EXPECT_TRUE(shown.at(0).isLocalFile());
    EXPECT_EQ(shown.at(0).toLocalFile(), OxShaderMixerUtility::getCustomBrickPath() + QLatin1Char('/'));
    // In a URL parsed from plain text, a "#" in the folder name would start a fragment and cut the
    // path short. fromLocalFile keeps it as part of the path.
    EXPECT_FALSE(shown.at(0).hasFragment());
    // Read by the run on a folder with "#" and a space in its path.
    RecordProperty("customBrickFolder", OxShaderMixerUtility::getCustomBrickPath().toStdString());
}

// The application-data folder is fixed per process, so this runs the test
// above in a child whose temporary folder holds "#" and a space.
TEST(ShaderMixerPaneCatalogue, userMenusFolderWithHashAndSpaceOpensAsItsFileUrl)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString odd = parent.filePath(QStringLiteral("menus #1 and more"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString report = parent.filePath(QStringLiteral("report.xml"));
    // The filter names one test, so the child does not start this test again and recurse. TMPDIR
    // is set for the child alone and moves its temporary folder to the odd path.
    const oxtest::ProcessResult run = oxtest::runProgram(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=ShaderMixerPaneCatalogue.paneActionsWithoutAPaneDoNothingAndShowTheBrickFolder"),
         QStringLiteral("--gtest_output=xml:") + report},
        {QStringLiteral("TMPDIR=") + odd});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.output + run.error);
    QFile xml(report);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(xml.readAll());
    // The closing slash demands a folder below the odd path, which proves that the child really
    // worked there and not in the usual temporary folder.
    EXPECT_TRUE(text.contains(QStringLiteral("\"customBrickFolder\" value=\"") + odd + QLatin1Char('/'))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("failures=\"0\""))) << qPrintable(text);
    // A filter that matches nothing also exits with 0 and reports no failures. This count catches
    // that, for instance after the test above is renamed.
    EXPECT_TRUE(text.contains(QStringLiteral("tests=\"1\""))) << qPrintable(text);
}

TEST(ShaderMixerPaneCatalogue, doubleClickDropsTheBrickNearTheMiddleOfTheCurrentWindow)
{
    registerCatalogueTestBricks();
    OxQuestions::reset();
    OxBrickMaterial material;
    OxShaderMixerPaneMainWgt main;
    QTreeWidgetItem* item = catalogueFind(main.getBrickTree(), "!All Bricks/Functions/Cat A/X/AX Brick");
    ASSERT_NE(item, nullptr);
    // Without a window, and on items without a factory, nothing happens.
    main.itemDoubleClicked(item, 0);
    main.itemDoubleClicked(nullptr, 0);
    main.itemDoubleClicked(main.getBrickTree()->topLevelItem(0), 0);

    auto* window = new OxShaderMixerDockWidget(&material, &main, true);
    main.addWindow(&material, window);
    main.resize(900, 700);
    auto* view = window->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    // Fixes which part of the scene is in view, so the expected position does not depend on
    // earlier scrolling.
    view->centerOn(0, 0);
    const QRect area = view->rect();
    // QRect::right() is left plus width minus 1, so a view 400 wide gives (0 + 399) / 2 = 199 in
    // whole pixels. The expected position is derived from this exact point.
    const QPointF centre = view->mapToScene(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
    // The scene may already hold items for the material, so the new brick is found as the one that
    // was not there before.
    const QList<QGraphicsItem*> itemsBefore = window->getBrickScene()->items();
    main.itemDoubleClicked(item, 0);
    OxBrickGraphicsItem* added = nullptr;
    for (QGraphicsItem* graphicsItem : window->getBrickScene()->items())
        if (!itemsBefore.contains(graphicsItem))
            if (auto* brickItem = dynamic_cast<OxBrickGraphicsItem*>(graphicsItem))
                added = brickItem;
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getBrick()->getPreferredName(), "AX Brick");
    // The brick lands 100 up and left of the centre but no nearer than 10 to either axis: a centre
    // of (250, 60) gives (150, 10).
    EXPECT_EQ(added->pos(), QPointF(std::max(10.0, centre.x() - 100), std::max(10.0, centre.y() - 100)));

    // Answers the question asked on closing; without a queued answer there would be nobody to
    // reply.
    OxQuestions::queueButton(QMessageBox::Yes);
    window->close();
    // No event loop runs here, so deferred deletions are carried out by hand while the main widget
    // and the material, on which the window was built, still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ShaderMixerPaneCatalogue, thePaneHoldsTheMainWidgetAndShowsItsBrickYard)
{
    registerCatalogueTestBricks();
    catalogueUserFolder({{"Saved/x.wcb", catalogueBrickFile("OxCatalogueAXBrick")}});
    OxShaderMixerPane pane;
    EXPECT_EQ(pane.getName(), "Shader Mixer[BETA]");
    EXPECT_EQ(pane.minimumSize(), QSize(165, 165));
    ASSERT_NE(pane.getMainWidget(), nullptr);
    EXPECT_EQ(pane.getMainWidget()->getPane(), &pane);
    ASSERT_NE(pane.layout(), nullptr);
    EXPECT_EQ(pane.layout()->indexOf(pane.getMainWidget()), 0);
    EXPECT_FALSE(pane.getBrickUserKinds().isEmpty());

    OxAppSettings settings(QStringLiteral("BrickYard"));
    // The key is removed first, so a value found afterwards must come from saveSettings. The check
    // reads it with a default of true, so a key that was not written fails too.
    settings.removeValue(QStringLiteral("DividerCollapsed"));
    pane.saveSettings(settings);
    EXPECT_FALSE(settings.getBoolValue(QStringLiteral("DividerCollapsed"), true));

    pane.resize(700, 600);
    // Opens all branches so that the saved brick and the categories appear in the picture.
    pane.getMainWidget()->getBrickTree()->expandAll();
    pane.show();
    // Lets the pane lay itself out and paint before it is grabbed.
    QCoreApplication::processEvents();
    const QString saved = oxtest::saveArtefact(pane.grab().toImage(), QStringLiteral("shadermixerpane_brickyard.png"));
    EXPECT_TRUE(QFileInfo::exists(saved));
    pane.hide();
    settings.removeValue(QStringLiteral("DividerCollapsed"));
    catalogueUserFolder({});
}

#include "oxshadermixerpane_test.moc"
