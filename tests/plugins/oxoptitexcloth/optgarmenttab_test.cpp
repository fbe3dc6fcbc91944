// The garment tab: one combo box per style category of the one selected
// garment, switching styles as undo steps and following switches made
// elsewhere.
#include "layeredgarments.h"
#include "oco.h"
#include "optgarmenttab.h"
#include "optstylecategory.h"
#include "oxenumproperty.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QComboBox>
#include <QLabel>
#include <functional>

namespace {

using GarmentTab = oxtest::ClothTest;

// The shown rows: "Label=current" for each shown combo box, "<Multiple>" when shown.
QString shownRows(const OptGarmentTab& tab)
{
    QStringList rows;
    // The tab is never shown, so isVisible would be false for every widget; isVisibleTo asks
    // whether it would appear if the tab were shown.
    if (tab.findChild<QLabel*>(QStringLiteral("OptGarmentTabStylesMultipleLabel"))->isVisibleTo(&tab))
        rows << QStringLiteral("<Multiple>");
    // Labels and combo boxes are paired by index alone, so there must be a label for each combo
    // box and both kinds must come back in the same row order.
    const QList<QLabel*> labels = tab.findChildren<QLabel*>(QStringLiteral("OptGarmentPaneStyleLabel"));
    const QList<QComboBox*> combos = tab.findChildren<QComboBox*>(QStringLiteral("OptGarmentPaneStyleComboBox"));
    for (int k = 0; k < combos.size(); ++k)
        if (combos.at(k)->isVisibleTo(&tab))
            rows << QStringLiteral("%1=%2").arg(labels.at(k)->text(), combos.at(k)->currentText());
    return rows.join(QLatin1Char(' '));
}

// Hidden rows count towards k, and value() gives null when k is past the last combo box, so a case
// may only ask for a row that has been built.
QComboBox* combo(const OptGarmentTab& tab, int k)
{
    return tab.findChildren<QComboBox*>(QStringLiteral("OptGarmentPaneStyleComboBox")).value(k);
}

void select(const QList<OxNode*>& nodes)
{
    // selectNode adds to what is selected, so the old selection has to go first for the result to
    // be exactly the given nodes.
    oxScene->selectAllNodes(false);
    for (OxNode* node : nodes)
        oxScene->selectNode(node);
}

TEST_F(GarmentTab, styleRowsFollowTheSelectionAndSwitchStyles)
{
    // The styled garment starts with Length at Long (entry 1 of Short, Long) and Colour at Red;
    // each expected string is that start changed by what act does.
    const struct {
        const char* name;
        std::function<void(oxtest::StyledGarment&, OptGarmentTab&)> act;
        const char* expected;
    } cases[] = {
        {"a category with one style is hidden",
         [](oxtest::StyledGarment& s, OptGarmentTab&) {
             // Inserted at index 2, behind Length and Colour. With "Round" as its only style there
             // is nothing to switch to, so no Collar row is expected.
             s.garment.node->insertStyleCategory(2, oxtest::makeCategory(QStringLiteral("Collar"), {"Round"}, 0));
             select({s.garment.node});
         },
         "Length=Long Colour=Red"},
        {"a switch is one undo step; choosing the current entry does nothing",
         [](oxtest::StyledGarment& s, OptGarmentTab& tab) {
             select({s.garment.node});
             const int steps = oxUndoStack->count();
             // Stands in for the user picking Long, which is already current, so the undo count
             // must not move.
             emit combo(tab, 0)->activated(1);
             EXPECT_EQ(oxUndoStack->count(), steps);
             emit combo(tab, 0)->activated(0);
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             // Short corresponds to geometry value 1, although its entry in the combo box is 0:
             // the switch has to reach the object and not just the category.
             EXPECT_EQ(s.garment.node->getObject()->getGeometryControl()->getValue(), 1);
             // Emitting activated does not move the combo box's own index as a real pick would, so
             // it is set here before shownRows reads currentText.
             combo(tab, 0)->setCurrentIndex(0);
         },
         "Length=Short Colour=Red"},
        {"two garments show only <Multiple>",
         [](oxtest::StyledGarment& s, OptGarmentTab&) {
             select({s.garment.node, oxtest::makeGarment(QStringLiteral("Shirt")).node});
         },
         "<Multiple>"},
        {"a garment and a figure show the garment's rows",
         [](oxtest::StyledGarment& s, OptGarmentTab&) {
             // The figure comes first in the selection, so the tab must look past it to find the
             // one garment.
             auto* figure = new OxSkeleton;
             oxScene->addNode(figure);
             select({figure, s.garment.node});
         },
         "Length=Long Colour=Red"},
        {"fewer categories hide the extra rows",
         [](oxtest::StyledGarment& s, OptGarmentTab&) {
             // This Collar has two styles and so gets a row: the first selection builds three
             // rows, and the plain garment then needs just one of them.
             s.garment.node->insertStyleCategory(2, oxtest::makeCategory(QStringLiteral("Collar"), {"Round", "V"}, 1));
             select({s.garment.node});
             oxtest::Garment plain = oxtest::makeGarment(QStringLiteral("Shirt"));
             plain.node->insertStyleCategory(0, oxtest::makeCategory(QStringLiteral("Sleeves"), {"Long", "Short"}, 0));
             select({plain.node});
         },
         "Sleeves=Long"},
        {"updating the selections shows the current styles without switching",
         [](oxtest::StyledGarment& s, OptGarmentTab& tab) {
             select({s.garment.node});
             // Makes Short current in the category without touching the geometry, which is why the
             // value checked below is still 0. Refreshing the combo boxes must not be taken for a
             // user's choice, or it would add an undo step.
             s.length->setCurrentStyle(0, false);
             const int steps = oxUndoStack->count();
             tab.updateComboBoxSelections(s.garment.node);
             EXPECT_EQ(oxUndoStack->count(), steps);
             EXPECT_EQ(s.garment.node->getObject()->getGeometryControl()->getValue(), 0);
         },
         "Length=Short Colour=Red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scene and undo stack are shared by all cases, so both are emptied before the next
        // garment is made. The tab is built before act selects anything and therefore has to react
        // to the selection change.
        oxScene->clear();
        oxUndoStack->clear();
        oxtest::StyledGarment styled = oxtest::makeStyledGarment();
        OptGarmentTab tab(nullptr);
        c.act(styled, tab);
        EXPECT_EQ(shownRows(tab), QLatin1String(c.expected));
    }
}

} // namespace
