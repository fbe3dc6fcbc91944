/*
 * Drives a morph source list through direct calls and hand-made drag events, then checks the rows,
 * question boxes, log and progress signals that result. The fixture owns the list, and its helpers
 * read the top-level names, select rows by name and replay a drop. A new row goes in at the top,
 * so the expected order is the reverse of the order of adding. Answers to boxes and menus are
 * queued before the call that opens them, because the box runs inside that call.
 */
#include "answeredtest.h"
#include "oxmorphfileitem.h"
#include "oxmorphloadlog.h"
#include "oxmorphmeshitem.h"
#include "oxmorphsourceboolitem.h"
#include "oxmorphsourcelist.h"
#include "quillentestrows.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The first option row of `kind` under `source`, at any depth.
OxMorphSourceItem* optionRow(QTreeWidgetItem* source, int kind)
{
    // Matching goes by itemType(), not by the text shown, so a row is found whatever its label
    // says.
    return quillentest::findOptionRow(source, [kind](const OxMorphSourceItem* row) { return row->itemType() == kind; });
}

// GoogleTest builds a new fixture for every test, so the list starts empty and no row carries
// over.
class SourceListTest : public AnsweredTest {
protected:
    // The top-level rows' column 0, top to bottom.
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < m_list.topLevelItemCount(); ++i)
            names << m_list.topLevelItem(i)->text(0);
        return names;
    }
    // Selects exactly the rows named in `names`.
    void select(const QStringList& names)
    {
        m_list.clearSelection();
        // Matching is by column 0 alone: two rows of the same name are both selected, and a name
        // without a row is ignored without an error.
        for (int i = 0; i < m_list.topLevelItemCount(); ++i)
            m_list.topLevelItem(i)->setSelected(names.contains(m_list.topLevelItem(i)->text(0)));
    }
    // Replays enter, move and drop in Qt's order on the viewport, which is where an item view
    // receives drag events; `at` is in viewport coordinates. Enter and drop must be accepted, so
    // this helper suits only drops the list takes. Refused data goes to dropFiles() directly
    // instead.
    void drop(const QStringList& paths, const QPoint& at)
    {
        // The events keep just a pointer to the mime data. sendEvent() returns after delivery, so
        // this local outlives all three.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list.viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list.viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    // No parent is passed, so the fixture alone owns the list. The string becomes its object name.
    OxMorphSourceList m_list{nullptr, QStringLiteral("QuillenSourceList")};
};

} // namespace

// Adding smile and then frown leaves frown on top, since the second insertion pushes the first one
// down.
TEST_F(SourceListTest, aNewFileGoesFirstAndADuplicateIsWarnedAbout)
{
    EXPECT_EQ(m_list.objectName(), QStringLiteral("QuillenSourceList"));
    EXPECT_EQ(m_list.headerItem()->text(0), QStringLiteral("Item"));
    EXPECT_EQ(m_list.headerItem()->text(1), QStringLiteral("Value"));
    EXPECT_EQ(m_list.minimumSize(), QSize(400, 400));
    m_list.addFiles({QStringLiteral("/morphs/smile.obj"), QStringLiteral("/morphs/frown.obj")});
    EXPECT_EQ(rowNames(), (QStringList{"frown.obj", "smile.obj"}));
    auto* first = static_cast<OxMorphFileItem*>(m_list.topLevelItem(0));
    // The static_cast above is unchecked; this type number is what confirms that the row is a file
    // item.
    EXPECT_EQ(first->type(), 52429);
    EXPECT_EQ(first->text(1), QStringLiteral("/morphs/frown.obj"));
    EXPECT_EQ(first->options()->getFilename(), QStringLiteral("/morphs/frown.obj"));
    // The default morph name is the file name without folder and extension: "/morphs/frown.obj"
    // gives "frown".
    EXPECT_EQ(first->options()->getMorphName(), QStringLiteral("frown"));
    EXPECT_EQ(first->options()->getMorphGroup(), QStringLiteral("Morphs/Quillen"));
    EXPECT_EQ(first->childCount(), 7);
    EXPECT_FALSE(first->isExpanded());
    EXPECT_EQ(optionRow(first, OxMorphSourceItem::NameKind)->text(1), QStringLiteral("frown"));

    // The duplicate box opens inside addFile(), so its answer has to be waiting already.
    OxQuestions::queueButton(QMessageBox::Ok);
    m_list.addFile(QStringLiteral("/morphs/smile.obj"));
    EXPECT_EQ(rowNames(), (QStringList{"frown.obj", "smile.obj"}));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("File already selected: The file \"/morphs/smile.obj\" is already in the list, "
                                         "it will not be added again.")));
    // Differs from the listed path by one capital letter, so it is added as a third row and needs
    // no queued answer.
    m_list.addFile(QStringLiteral("/morphs/Smile.obj"));
    EXPECT_EQ(m_list.topLevelItemCount(), 3) << "paths compare with their letter case";
}

// The duplicate check runs from the top row down and ends at the first mesh row. The progress
// total is counted over the same stretch, while the loading itself goes through the whole list.
TEST_F(SourceListTest, aMeshRowEndsTheDuplicateWalkAndTheProgressCount)
{
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* hip = new OxBone(QStringLiteral("hip"));
    figure->addNodeChild(hip);
    oxScene->addNode(figure);
    oxScene->selectOnly(figure);

    m_list.addFile(QStringLiteral("/missing/smile.obj"));
    OxMorphMeshItem* mesh = m_list.addMesh(nullptr, figure);
    EXPECT_EQ(mesh->type(), 52430);
    EXPECT_EQ(mesh->text(0), QStringLiteral("TessaroMorph"));
    EXPECT_EQ(mesh->text(1), QStringLiteral("TessaroMorph"));
    EXPECT_EQ(mesh->options()->getMorphName(), QStringLiteral("TessaroMorph"));
    EXPECT_EQ(mesh->targetNode(), figure);
    EXPECT_TRUE(mesh->isExpanded());
    EXPECT_TRUE(mesh->options()->getKyExported());
    EXPECT_FALSE(mesh->options()->getIgnoredInvisibleNodes());
    EXPECT_TRUE(mesh->options()->getWeldedGeometry());
    EXPECT_TRUE(mesh->options()->getRemovedUnusedVertices());
    EXPECT_TRUE(mesh->options()->getReverseModifiers());
    EXPECT_EQ(optionRow(mesh, OxMorphSourceItem::ReverseKind)->text(1), QStringLiteral("yes"));
    EXPECT_TRUE(optionRow(mesh, OxMorphSourceItem::PoseKind)->isEnabled());

    // The mesh row is on top now, so the comparison ends before it reaches the first smile.obj.
    // This second copy goes in without a box.
    m_list.addFile(QStringLiteral("/missing/smile.obj"));
    m_list.addFile(QStringLiteral("/missing/grin.obj"));
    EXPECT_EQ(rowNames(), (QStringList{"grin.obj", "smile.obj", "TessaroMorph", "smile.obj"}))
        << "the file below the mesh row is not compared";

    // Two file rows above the mesh row, times the figure and its bone.
    QSignalSpy started(oxApp, &OxApp::progressStarted);
    OxMorphLoadLog log;
    m_list.createMorphs(nullptr, 0, &log);
    // Stops the test here when no signal came, since started[0] would then read past the end of
    // the spy.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0].toString(), QStringLiteral("Creating Morphs"));
    EXPECT_EQ(started[0][1].toInt(), 4);
    EXPECT_FALSE(oxApp->progressIsActive());
    // The log tells what ran rather than what was counted: one grin and two smile entries, so
    // three file rows are loaded under a total that covers two.
    const QString html = log.toHtml();
    EXPECT_EQ(html.count(QLatin1String("Loading morph grin")), 1) << html.toStdString();
    EXPECT_EQ(html.count(QLatin1String("Loading morph smile")), 2) << "the file below the mesh row runs too";
}

// A selected row steps past its unselected neighbour, and a row with no free place ahead stays
// put. Up with a and c selected: a is already first, c passes b, giving a c b d e. Down with a, d
// and e: d and e are held at the end, a passes b, giving b a c d e.
TEST_F(SourceListTest, selectedBlocksMoveOnePlaceAndStopAtTheEnds)
{
    const struct {
        bool up;
        QStringList selected;
        QStringList order;
    } cases[] = {
        {true, {"b", "c"}, {"b", "c", "a", "d", "e"}}, {true, {"a"}, {"a", "b", "c", "d", "e"}},
        {true, {"a", "c"}, {"a", "c", "b", "d", "e"}}, {false, {"b", "c"}, {"a", "d", "b", "c", "e"}},
        {false, {"e"}, {"a", "b", "c", "d", "e"}},     {false, {"a", "d", "e"}, {"b", "a", "c", "d", "e"}},
    };
    for (const auto& entry : cases) {
        m_list.clear();
        // Added from e to a because every file goes on top, so the list reads a to e downwards.
        for (const char* name : {"e", "d", "c", "b", "a"})
            m_list.addFile(QStringLiteral("/m/%1").arg(QLatin1String(name)));
        // Row 2 is c. QTreeWidget forgets the selected and expanded state of an item that is taken
        // out and put back, so a move has to restore both; c shows this for expansion whether it
        // moves itself or is passed.
        m_list.topLevelItem(2)->setExpanded(true);
        select(entry.selected);
        m_list.moveSelected(entry.up);
        SCOPED_TRACE((entry.up ? "up " : "down ") + entry.selected.join(',').toStdString());
        EXPECT_EQ(rowNames(), entry.order);
        for (int i = 0; i < m_list.topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = m_list.topLevelItem(i);
            EXPECT_EQ(row->isSelected(), entry.selected.contains(row->text(0))) << row->text(0).toStdString();
            EXPECT_EQ(row->isExpanded(), row->text(0) == QLatin1String("c")) << row->text(0).toStdString();
        }
    }
    // The last case left b a c d e, so removing b and d leaves a c e.
    select({"b", "d"});
    m_list.removeSelected();
    EXPECT_EQ(rowNames(), (QStringList{"a", "c", "e"}));
}

// The mesh row is added last and lies on top, which puts the file row at index 1.
TEST_F(SourceListTest, theContextMenuDependsOnTheRow)
{
    m_list.addFile(QStringLiteral("/m/smile.obj"));
    m_list.addMesh(nullptr, nullptr);
    QTreeWidgetItem* file = m_list.topLevelItem(1);
    QSignalSpy saved(&m_list, &OxMorphSourceList::saveObject);

    // A queued choice is the index of a menu entry: 0 saves and emits saveObject, 1 leaves the
    // signal count as it was.
    OxQuestions::queueChoice(0);
    m_list.showContextMenu(file, QPoint(), 0);
    EXPECT_EQ(saved.size(), 1);
    OxQuestions::queueChoice(1);
    m_list.showContextMenu(file, QPoint(), 0);
    EXPECT_EQ(saved.size(), 1) << "Cancel";

    // Forgets the questions so far, so the empty list checked below speaks for the next three
    // calls alone: a disabled list, no item, and a mesh row. No choice is queued, as none of them
    // may open a menu.
    OxQuestions::reset();
    m_list.setEnabled(false);
    m_list.showContextMenu(file, QPoint(), 0);
    m_list.setEnabled(true);
    m_list.showContextMenu(nullptr, QPoint(), 0);
    {
        // The inner scope limits the catcher to this single call.
        oxtest::WarningCatcher catcher;
        m_list.showContextMenu(m_list.topLevelItem(0), QPoint(), 0);
        EXPECT_EQ(catcher.warnings(), QStringList(QStringLiteral("Invalid list item found in OxMorphSourceList!")));
    }
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();

    // An option row edits its value.
    auto* control = dynamic_cast<OxMorphSourceBoolItem*>(optionRow(file, OxMorphSourceItem::ControlKind));
    // The option has to start as on, otherwise the final check would pass without any change.
    ASSERT_TRUE(control && control->isOn());
    OxQuestions::queueChoice(1);
    m_list.showContextMenu(control, QPoint(), 1);
    // Reads the file's options instead of the row's text, which shows that the edited row writes
    // its value through to the file it belongs to.
    EXPECT_FALSE(static_cast<OxMorphFileItem*>(file)->options()->getCreateControl());
}

TEST_F(SourceListTest, aDropOnATakingPoseRowGoesToItElseTheFilesAreSources)
{
    m_list.addFile(QStringLiteral("/m/smile.obj"));
    QTreeWidgetItem* file = m_list.topLevelItem(0);
    // A row has a usable rectangle only once the view is laid out and its parent is expanded, so
    // sizing, showing and expanding come before the drop point is taken.
    m_list.resize(600, 600);
    m_list.show();
    m_list.expandAll();
    OxMorphSourceItem* pose = optionRow(file, OxMorphSourceItem::PoseKind);
    const QPoint onPose = m_list.visualItemRect(pose).center();

    // The pose row takes no drops while "Reverse Deformations:" is no: the
    // script is offered as a source and no geometry importer takes it.
    OxQuestions::queueButton(QMessageBox::Ok);
    drop({QStringLiteral("/poses/wave.kya")}, onPose);
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Error loading files: Some Files dropped in the Quillen could not be "
                                         "imported:\n\t/poses/wave.kya")));
    EXPECT_EQ(pose->text(1), QStringLiteral("None"));

    OxQuestions::reset();
    dynamic_cast<OxMorphSourceBoolItem*>(optionRow(file, OxMorphSourceItem::ReverseKind))->setOn(true);
    // Two scripts are dropped, but the pose row keeps the first. The second becomes neither a
    // source nor a complaint.
    drop({QStringLiteral("/poses/wave.kya"), QStringLiteral("/poses/bow.kya")}, onPose);
    EXPECT_EQ(pose->text(1), QStringLiteral("/poses/wave.kya"));
    EXPECT_EQ(m_list.topLevelItemCount(), 1);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // Dropped on no row: files with a geometry importer become sources, the rest are named in one box.
    QString module;
    // An .obj dropped on the list needs an importer that takes it, unlike one given to addFile().
    // The static loads the module once per process.
    static OxPlugin* const importers = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &module);
    ASSERT_TRUE(importers) << "the staged OBJ importer";
    QTreeWidgetItem* first = m_list.topLevelItem(0);
    // Collapsing the option rows frees the lower part of the viewport; the itemAt() check proves
    // that the point hits no row.
    m_list.collapseItem(first);
    const QPoint below(5, m_list.viewport()->height() - 5);
    ASSERT_FALSE(m_list.itemAt(below));
    OxQuestions::queueButton(QMessageBox::Ok);
    drop({QStringLiteral("/m/a.obj"), QStringLiteral("/m/face.png"), QStringLiteral("/m/b.obj")}, below);
    EXPECT_EQ(rowNames(), (QStringList{"b.obj", "a.obj", "smile.obj"}));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Error loading files: Some Files dropped in the Quillen could not be "
                                         "imported:\n\t/m/face.png")));
    m_list.expandItem(first);

    // Drops without local files are not taken.
    QMimeData text;
    // A path given as plain text carries no URL, so it does not count as a file.
    text.setText(QStringLiteral("/poses/bow.kya"));
    EXPECT_FALSE(m_list.dropFiles(&text, onPose));
    QMimeData remote;
    // One remote URL refuses the whole drop, even though the first URL is a local file.
    remote.setUrls({QUrl::fromLocalFile(QStringLiteral("/poses/bow.kya")), QUrl(QStringLiteral("https://example.org/a.obj"))});
    EXPECT_FALSE(m_list.dropFiles(&remote, onPose));
    EXPECT_EQ(pose->text(1), QStringLiteral("/poses/wave.kya"));
}
