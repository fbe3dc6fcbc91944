/*
 * Checks the menus and the dialog through which a property group, a numeric property or a scene
 * node is picked. The tests build small figures and props in the shared scene, queue answers in
 * OxQuestions and then call a menu's choose method. Answers are used in the order they are asked
 * for, so a menu choice is queued before the result of the dialog it opens. Choices are plain
 * numbers, which the leaf helpers work out from a level and an entry text. An application-wide
 * event filter reaches the creation dialog, to which the tests have no pointer of their own.
 */
#include "answeredtest.h"
#include "oxcreatepropertygroupdlg.h"
#include "oxpropertygroupmenu.h"
#include "oxpropertytreemenu.h"
#include "oxscenenodemenu.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxpropertygrouptree.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstringproperty.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The label is made equal to the name so that a test can look an entry up by one text, whichever
// of the two a menu shows. A failed ASSERT leaves this helper but not the calling test, which then
// runs on.
void addProperty(OxElement* element, OxProperty* property, const QString& path)
{
    property->setPath(path);
    property->setLabel(property->getName());
    ASSERT_EQ(element->addProperty(property), 0);
}

// The position of the first leaf entry `accept` takes, counted as queued
// choices count them (depth first, sub-menu titles not counted); -1 when none.
int leafIndex(const QMenu& menu, const std::function<bool(const QAction*)>& accept, int& counted)
{
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            // The counter is shared by reference with the recursion, so the leaves of a sub-menu
            // raise the numbers of the entries after it even when none of them matches. In a level
            // of Create..., Eyes and Smile, the leaves inside Eyes are counted before Smile.
            const int inner = leafIndex(*action->menu(), accept, counted);
            if (inner >= 0)
                return inner;
            continue;
        }
        if (accept(action))
            return counted;
        ++counted;
    }
    return -1;
}

int leafIndex(const QMenu& menu, const std::function<bool(const QAction*)>& accept)
{
    int counted = 0;
    return leafIndex(menu, accept, counted);
}

// The entry `text` of the level titled `level` ("" for the top).
int leafOf(const QMenu& menu, const QString& level, const QString& text)
{
    // The action's parent is taken as the menu that holds it. This tells apart entries with the
    // same text, such as the Create... of several levels. The top menu is compared by address, so
    // its title plays no part. A text that is not found gives -1.
    return leafIndex(menu, [&](const QAction* action) {
        const auto* owner = qobject_cast<const QMenu*>(action->parent());
        return action->text() == text && owner && (level.isEmpty() ? owner == &menu : owner->title() == level);
    });
}

// Watches for the creation dialog the property menu opens and, as it closes,
// reads its path presets and path (and may change it first).
class CreationDialogWatcher : public QObject {
public:
    // The dialog is created and closed inside the menu's choose call, so the filter has to sit on
    // the application, where events for other objects pass through before they are delivered.
    CreationDialogWatcher() { qApp->installEventFilter(this); }
    ~CreationDialogWatcher() override { qApp->removeEventFilter(this); }
    // Runs after the presets and the path have been recorded, so a change made here does not show
    // in the fields below.
    std::function<void(QDialog*)> beforeClosing;
    QStringList presets;
    QString currentPreset;
    QString path;
    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A dialog gets a ChildAdded event for each child it gains, so the "watched" mark makes
        // sure that one dialog is counted and connected once. The dialog must already carry its
        // object name when a child is added, or it is not recognised.
        if (event->type() == QEvent::ChildAdded && dialog && dialog->objectName() == QLatin1String("PropertyTreeMenuCreateDlg") &&
            !dialog->property("watched").toBool()) {
            dialog->setProperty("watched", true);
            ++seen;
            // The dialog is still being filled when it is first noticed, so its widgets are read
            // when it finishes. With the watcher as context object, the connection ends when the
            // watcher is destroyed.
            connect(dialog, &QDialog::finished, this, [this, dialog] {
                auto* box = dialog->findChild<QComboBox*>(QStringLiteral("OxPathDefaults"));
                for (int i = 0; i < box->count(); ++i)
                    presets << box->itemText(i);
                currentPreset = box->currentText();
                path = dialog->findChild<QLineEdit*>(QStringLiteral("OxPathAttrib"))->text();
                if (beforeClosing)
                    beforeClosing(dialog);
            });
        }
        // The filter just looks on; returning true would keep the event from the dialog.
        return false;
    }
};

using PropertyMenusTest = AnsweredTest;

// Body and Pose are each used by two nodes of the figure but must be listed once, with the
// figure's own paths first and then those of the bones from the hip down to the hand.
TEST_F(PropertyMenusTest, groupMenuListsTheFiguresPathsOnceInFirstMetOrder)
{
    {
        OxPropertyGroupMenu empty(nullptr, QString());
        EXPECT_EQ(oxtest::menuEntryTexts(&empty), QStringList{QStringLiteral("Create...")}) << "nothing selected";
    }
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* hand = new OxBone(QStringLiteral("hand"));
    figure->addNodeChild(hip);
    hip->addNodeChild(hand);
    oxScene->addNode(figure);
    addProperty(figure, new OxFloatProperty(QStringLiteral("f1")), QStringLiteral("Body"));
    addProperty(hip, new OxFloatProperty(QStringLiteral("h1")), QStringLiteral("Body"));
    addProperty(hip, new OxFloatProperty(QStringLiteral("h2")), QStringLiteral("Pose"));
    addProperty(hand, new OxFloatProperty(QStringLiteral("g1")), QStringLiteral("Pose"));
    addProperty(hand, new OxFloatProperty(QStringLiteral("g2")), QStringLiteral("Grip"));
    // The expected list starts from what the figure itself reports, since it may hold paths
    // besides Body. The bones then add just Pose and Grip.
    QStringList expected = figure->getPropertyGroups()->getAllPaths();
    ASSERT_TRUE(expected.contains(QStringLiteral("Body")));
    expected << QStringLiteral("Pose") << QStringLiteral("Grip");

    for (OxNode* selected : {static_cast<OxNode*>(figure), static_cast<OxNode*>(hand)}) {
        SCOPED_TRACE(selected->getName().toStdString());
        oxScene->selectOnly(selected);
        ASSERT_EQ(oxScene->getPrimarySelection(), selected);
        EXPECT_EQ(OxPropertyGroupMenu::selectionGroupPaths(), expected) << "a bone stands for its figure";
        OxPropertyGroupMenu menu(nullptr, QStringLiteral("groups"));
        EXPECT_EQ(oxtest::menuEntryTexts(&menu), QStringList(QStringLiteral("Create...")) + expected);
        EXPECT_EQ(menu.idAt(0), OxPropertyGroupMenu::createId);
        // A path's id is its index in the path list, not its position in the menu: Create... takes
        // position 0, so the first path sits at position 1 with id 0.
        EXPECT_EQ(menu.idAt(1), 0);
    }

    OxPropertyGroupMenu menu(nullptr, QStringLiteral("groups"));
    const QString current = QStringLiteral("Morphs/Kept");
    // Position 0 is Create..., so choice 2 is the second path, expected[1]. Dismissing the menu or
    // cancelling the dialog keeps the current path, while accepting an empty edit returns an empty
    // one.
    const struct {
        const char* what;
        std::function<void()> answer;
        QString result;
    } cases[] = {
        {"a path entry", [] { OxQuestions::queueChoice(2); }, expected.value(1)},
        {"dismissed", [] { OxQuestions::queueCancel(); }, current},
        {"Create... cancelled",
         [] {
             OxQuestions::queueChoice(0);
             OxQuestions::queueDialogResult(QDialog::Rejected);
         },
         current},
        {"Create... accepted with an empty edit",
         [] {
             OxQuestions::queueChoice(0);
             OxQuestions::queueDialogResult(QDialog::Accepted);
         },
         QString()},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        entry.answer();
        EXPECT_EQ(menu.chooseGroup(current, QPoint()), entry.result);
    }
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("Create Property Group")));
}

TEST_F(PropertyMenusTest, groupDialogTakesTheEditedLine)
{
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    oxScene->addNode(figure);
    addProperty(figure, new OxFloatProperty(QStringLiteral("f1")), QStringLiteral("Body"));
    oxScene->selectOnly(figure);
    OxCreatePropertyGroupDlg dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create Property Group"));
    auto* paths = dialog.findChild<QComboBox*>(QStringLiteral("QPKCreatePropGroupList"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("QPKCreatePropGroupEdit"));
    ASSERT_TRUE(paths && edit);
    const int body = paths->findText(QStringLiteral("Body"));
    ASSERT_GE(body, 0);
    dialog.setGroupPath(QStringLiteral("Before"));
    EXPECT_TRUE(edit->text().isEmpty());
    paths->setCurrentIndex(body);
    // Qt emits textActivated for a user's pick but not for setCurrentIndex, so the test emits it
    // itself to get the path copied into the edit.
    emit paths->textActivated(QStringLiteral("Body"));
    EXPECT_EQ(edit->text(), QStringLiteral("Body"));
    edit->setText(QStringLiteral("Body/Face"));
    // Rejecting leaves both the stored group and the edited text as they were, so accepting the
    // same dialog afterwards can still take over "Body/Face".
    dialog.reject();
    EXPECT_EQ(dialog.group(), QStringLiteral("Before")) << "apply runs on accept only";
    dialog.accept();
    EXPECT_EQ(dialog.group(), QStringLiteral("Body/Face"));
}

// The node holds Smile and the string property Note in Morphs, and Blink in Morphs/Eyes. Note is
// there to be left out of the menus, as it is not numeric.
class PropertyTreeMenuTest : public PropertyMenusTest {
protected:
    void SetUp() override
    {
        PropertyMenusTest::SetUp();
        node = new OxNode(QStringLiteral("prop"));
        oxScene->addNode(node);
        smile = new OxFloatProperty(QStringLiteral("Smile"));
        addProperty(node, smile, QStringLiteral("Morphs"));
        addProperty(node, new OxStringProperty(QStringLiteral("Note")), QStringLiteral("Morphs"));
        blink = new OxFloatProperty(QStringLiteral("Blink"));
        addProperty(node, blink, QStringLiteral("Morphs/Eyes"));
        // Belongs to no node and is passed as the current property. Getting it back therefore
        // means that nothing was chosen, and TearDown has to delete it.
        other = new OxFloatProperty(QStringLiteral("Other"));
    }
    void TearDown() override
    {
        delete other;
        PropertyMenusTest::TearDown();
    }
    OxNode* node = nullptr;
    OxFloatProperty* smile = nullptr;
    OxFloatProperty* blink = nullptr;
    OxFloatProperty* other = nullptr;
};

TEST_F(PropertyTreeMenuTest, offersTheNumericPropertiesAsTheTreeOfGroups)
{
    {
        OxPropertyTreeMenu bare(QStringLiteral("Default"), nullptr, nullptr, QString());
        EXPECT_EQ(oxtest::menuEntryTexts(&bare), (QStringList{"Create...", "Default", "- none -"}));
    }
    OxPropertyTreeMenu menu(QStringLiteral("Default"), node, nullptr, QStringLiteral("properties"));
    QMenu* morphsMenu = nullptr;
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == QLatin1String("Morphs"))
            morphsMenu = action->menu();
    ASSERT_TRUE(morphsMenu);
    EXPECT_EQ(oxtest::menuEntryTexts(morphsMenu), (QStringList{"Create...", "Eyes", "Smile"})) << "groups first, numeric only";
    auto* morphsLevel = qobject_cast<OxPropertyTreeSubMenu*>(morphsMenu);
    EXPECT_EQ(morphsLevel->groupPath(), QStringLiteral("Morphs"));
    EXPECT_EQ(morphsLevel->listedProperties(), QList<OxNumericProperty*>{smile});

    // The current property is `other` in each case, so nullptr shows that none was picked, which
    // differs from a dismissal. An entry leafOf cannot find also counts as dismissed; `other` then
    // comes back and the expectation fails.
    const struct {
        const char* what;
        int choice; // -1: dismissed
        OxNumericProperty* result;
    } cases[] = {
        {"a property of a group", leafOf(menu, "Morphs", "Smile"), smile},
        {"a property of a child group", leafOf(menu, "Eyes", "Blink"), blink},
        {"the default name stands for none", leafOf(menu, "", "Default"), nullptr},
        {"dismissed", -1, other},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        if (entry.choice < 0)
            OxQuestions::queueCancel();
        else
            OxQuestions::queueChoice(entry.choice);
        EXPECT_EQ(menu.chooseProperty(QPoint(), other), entry.result);
    }

    // The menu's item ids through itemActivated: a property's index selects it,
    // a group's id and the default name select none, Create opens the creation dialog.
    QList<OxNumericProperty*> selected;
    QObject::connect(morphsLevel, &OxPropertyTreeSubMenu::propertySelected, [&](OxNumericProperty* p) { selected << p; });
    QStringList created;
    QObject::connect(morphsLevel, &OxPropertyTreeSubMenu::createProperty, [&](const QString& path) { created << path; });
    // Index 1 lies just past the single listed property, Smile, and must select nothing. That is
    // why five ids lead to three selections and one creation request.
    const int ids[] = {0, 1, OxPropertyTreeSubMenu::FirstGroupId, OxPropertyTreeSubMenu::DefaultNameId,
                       OxPropertyTreeSubMenu::CreateId};
    OxQuestions::queueDialogResult(QDialog::Rejected); // for the creation dialog "Create..." opens
    for (int id : ids)
        morphsLevel->itemActivated(id);
    EXPECT_EQ(selected, (QList<OxNumericProperty*>{smile, nullptr, nullptr}));
    // The group's path is signalled although the dialog is rejected, so the signal reports the
    // request and not a finished property.
    EXPECT_EQ(created, QStringList{QStringLiteral("Morphs")});
}

TEST_F(PropertyTreeMenuTest, createMakesAFloatPropertyInThePreselectedGroup)
{
    // The preselected path depends on the level whose Create... is used: the top offers
    // Morphs/Quillen, a group offers its own path.
    const struct {
        const char* what;
        QString level;
        QString preset;
    } cases[] = {{"at the top", QString(), "Morphs/Quillen"}, {"inside a group", "Eyes", "Morphs/Eyes"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        OxPropertyTreeMenu menu(QStringLiteral("NewMorph"), node, nullptr, QString());
        CreationDialogWatcher watcher;
        OxQuestions::queueChoice(leafOf(menu, entry.level, QStringLiteral("Create...")));
        OxQuestions::queueDialogResult(QDialog::Accepted);
        // The new property has no owner, so the test has to delete it.
        std::unique_ptr<OxNumericProperty> made(menu.chooseProperty(QPoint(), other));
        EXPECT_EQ(watcher.seen, 1);
        EXPECT_EQ(watcher.currentPreset, entry.preset);
        EXPECT_EQ(watcher.path, entry.preset);
        EXPECT_TRUE(watcher.presets.contains(QStringLiteral("Morphs/Eyes")));
        EXPECT_TRUE(watcher.presets.contains(entry.preset));
        ASSERT_TRUE(made);
        EXPECT_NE(made.get(), other);
        EXPECT_TRUE(qobject_cast<OxFloatProperty*>(made.get()));
        EXPECT_EQ(made->getName(), QStringLiteral("NewMorph"));
        EXPECT_EQ(made->getLabel(), QStringLiteral("NewMorph"));
        EXPECT_EQ(made->getPath(), entry.preset);
        EXPECT_EQ(made->getOwner(), nullptr) << "the caller's, not the node's";
    }

    OxPropertyTreeMenu menu(QStringLiteral("NewMorph"), node, nullptr, QString());
    {
        SCOPED_TRACE("Create... cancelled");
        OxQuestions::queueChoice(0);
        OxQuestions::queueDialogResult(QDialog::Rejected);
        EXPECT_EQ(menu.chooseProperty(QPoint(), other), other);
    }
    {
        SCOPED_TRACE("a property that is not numeric is dropped");
        CreationDialogWatcher watcher;
        // The type is switched while the dialog finishes, which is early enough for the menu to
        // create that type. The result is then `other` despite the accepted dialog, and the
        // watcher's count shows that the dialog did open.
        watcher.beforeClosing = [](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("OxCreatePropertyTypeBox"))->setCurrentIndex(5);
        };
        OxQuestions::queueChoice(0);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_EQ(menu.chooseProperty(QPoint(), other), other);
        EXPECT_EQ(watcher.seen, 1);
    }
}

TEST_F(PropertyTreeMenuTest, aLevelOfMoreThan4096PropertiesReachesEachEntry)
{
    OxNode* crowded = new OxNode(QStringLiteral("crowded"));
    oxScene->addNode(crowded);
    // Indexes run up to 4099, so p4096 to p4099 lie beyond 4095 and p4096 has the same number as
    // the first sub-menu's id. Choosing it must give the property and not be taken for the group.
    constexpr int count = 4100;
    QList<OxFloatProperty*> made;
    for (int i = 0; i < count; ++i) {
        made << new OxFloatProperty(QStringLiteral("p%1").arg(i));
        addProperty(crowded, made.last(), QStringLiteral("Big"));
    }
    auto* inner = new OxFloatProperty(QStringLiteral("inner"));
    addProperty(crowded, inner, QStringLiteral("Big/Sub"));
    OxPropertyTreeMenu menu(QStringLiteral("Default"), crowded, nullptr, QString());

    const struct {
        const char* what;
        QString level;
        QString text;
        OxNumericProperty* result;
    } cases[] = {{"the property whose id is the first sub-menu's", "Big", "p4096", made[4096]},
                 {"the last property", "Big", "p4099", made[count - 1]},
                 {"the property of the first sub-menu", "Sub", "inner", inner}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const int choice = leafOf(menu, entry.level, entry.text);
        ASSERT_GE(choice, 0);
        OxQuestions::queueChoice(choice);
        EXPECT_EQ(menu.chooseProperty(QPoint(), other), entry.result);
    }
}

TEST_F(PropertyMenusTest, nodeMenuSkipsHiddenNodesButKeepsTheirIndex)
{
    QList<OxNode*> nodes;
    for (const char* name : {"A", "B", "C", "D"}) {
        auto* node = new OxNode(QLatin1String(name));
        node->setLabel(QLatin1String(name));
        oxScene->addNode(node);
        nodes << node;
    }
    nodes[1]->setHidden(true, false);
    // Makes sure that scene indexes equal list indexes, on which the next checks rest.
    ASSERT_EQ(oxScene->getNode(3), nodes[3]);
    OxSceneNodeMenu menu(nullptr, QStringLiteral("nodes"));
    EXPECT_EQ(oxtest::menuEntryTexts(&menu), (QStringList{"A", "C", "D"}));
    // Choice 2 is the third visible entry, D, whose scene index is 3. If the position were used as
    // the scene index, C would come back instead.
    OxQuestions::queueChoice(2);
    EXPECT_EQ(menu.chooseNode(QPoint(), nodes[0]), nodes[3]);
    OxQuestions::queueCancel();
    EXPECT_EQ(menu.chooseNode(QPoint(), nodes[2]), nodes[2]);
}

} // namespace
