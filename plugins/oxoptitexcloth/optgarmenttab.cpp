/*
 * Builds a scrolling tab with a layering group and a styles group, and keeps the style combo boxes
 * in step with the scene's selection. A selection change hides and disconnects the rows built so
 * far, then refills them only when exactly one garment is selected. Rows are reused from garment
 * to garment, with row k standing for style category k, so the label and combo lists must grow
 * together. The layer calls go straight on to the layering widget.
 */
#include "optgarmenttab.h"

#include "oco.h"
#include "optclothwidgets.h"
#include "optlayeringwidget.h"
#include "optstylecategory.h"
#include "oxscene.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QGroupBox* makeGroup(const QString& title, const QString& name, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    OptClothWidgets::registerHelp(group, title, QString());
    return group;
}

void showCurrentStyle(QComboBox* combo, const OptStyleCategory* category)
{
    // findText gives -1 for a style the combo does not list; the combo then keeps the entry it
    // has.
    const int current = combo->findText(category->getCurrentStyle());
    if (current >= 0)
        combo->setCurrentIndex(current);
}

} // namespace

OptGarmentTab::OptGarmentTab(OptClothPane* pane, QWidget* parent) : QScrollArea(parent), m_pane(pane)
{
    setObjectName(QStringLiteral("clothPaneGarmentTab"));
    setWidgetResizable(true);
    const int spacing = OptClothWidgets::layoutSpacing();
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("OptGarmentTabScrollContents"));
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    layout->setSpacing(spacing);

    QGroupBox* layeringGroup = makeGroup(tr("Layering"), QStringLiteral("OptGarmentTabLayeringGroup"), contents);
    auto* layeringLayout = new QVBoxLayout(layeringGroup);
    m_layering = new OptLayeringWidget(layeringGroup);
    layeringLayout->addWidget(m_layering);
    layout->addWidget(layeringGroup);

    m_stylesGroup = makeGroup(tr("Styles"), QStringLiteral("OptGarmentTabStylesGroup"), contents);
    auto* grid = new QGridLayout(m_stylesGroup);
    m_multipleLabel = new QLabel(tr("<Multiple>"), m_stylesGroup);
    m_multipleLabel->setObjectName(QStringLiteral("OptGarmentTabStylesMultipleLabel"));
    m_multipleLabel->hide();
    auto* placeHolder = new QWidget(m_stylesGroup);
    placeHolder->setObjectName(QStringLiteral("SpaceHolder"));
    placeHolder->hide();
    grid->addWidget(m_multipleLabel, 0, 0);
    grid->addWidget(placeHolder, 0, 1);
    layout->addWidget(m_stylesGroup);
    // The stretch takes the spare height, so both groups stay packed at the top.
    layout->addStretch(100);
    setWidget(contents);

    if (oxScene)
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OptGarmentTab::updateStyleComboBoxes);
}

// Fills every missing row up to k, so that a category's index can serve directly as its list
// index: with no rows yet, k = 2 makes three.
void OptGarmentTab::ensureStyleRow(int k)
{
    while (m_styleCombos.size() <= k) {
        auto* label = new QLabel(m_stylesGroup);
        label->setObjectName(QStringLiteral("OptGarmentPaneStyleLabel"));
        auto* combo = new QComboBox(m_stylesGroup);
        combo->setObjectName(QStringLiteral("OptGarmentPaneStyleComboBox"));
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The cast relies on the constructor having given the styles group a grid layout.
        auto* grid = static_cast<QGridLayout*>(m_stylesGroup->layout());
        // Grid row 0 holds the "<Multiple>" label, so the first combo goes to row 1.
        const int row = m_styleCombos.size() + 1;
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        m_styleLabels.append(label);
        m_styleCombos.append(combo);
    }
}

void OptGarmentTab::updateStyleComboBoxes()
{
    for (QComboBox* combo : qAsConst(m_styleCombos)) {
        combo->hide();
        // Rows are reused, so the old category must be cut off first; otherwise a choice made for
        // the new garment would also switch a style of the one shown before.
        disconnect(combo, QOverload<int>::of(&QComboBox::activated), nullptr, nullptr);
    }
    for (QLabel* label : qAsConst(m_styleLabels))
        label->hide();
    m_multipleLabel->hide();
    QList<OCO*> garments;
    for (int i = 0; oxScene && i < oxScene->getNumSelectedNodes(); ++i)
        if (auto* garment = qobject_cast<OCO*>(oxScene->getSelectedNode(i)))
            garments.append(garment);
    // Several garments get the label alone, since the combos can stand for the categories of only
    // one.
    if (garments.size() > 1)
        m_multipleLabel->show();
    if (garments.size() != 1)
        return;
    const OCO* garment = garments.first();
    for (int k = 0; k < garment->getNumStyleCategories(); ++k) {
        OptStyleCategory* category = garment->getStyleCategory(k);
        if (!category)
            continue;
        ensureStyleRow(k);
        m_styleLabels.at(k)->setText(category->getName());
        QComboBox* combo = m_styleCombos.at(k);
        combo->clear();
        // activated fires only on a user's choice, so filling the combo and setting its index
        // below switch no style.
        connect(combo, QOverload<int>::of(&QComboBox::activated), category,
                QOverload<int>::of(&OptStyleCategory::setCurrentStyle));
        for (int style = 0; style < category->getNumStyles(); ++style)
            combo->addItem(category->getStyle(style));
        showCurrentStyle(combo, category);
        // A category with a single style offers no choice. Its row is filled but stays hidden,
        // which keeps the later rows at their category's index.
        const bool shown = category->getNumStyles() > 1;
        m_styleLabels.at(k)->setVisible(shown);
        combo->setVisible(shown);
    }
}

void OptGarmentTab::updateComboBoxSelections(OCO* garment)
{
    // Categories beyond the rows built so far are skipped: this slot adds no rows.
    for (int k = 0; garment && k < garment->getNumStyleCategories() && k < m_styleCombos.size(); ++k)
        if (const OptStyleCategory* category = garment->getStyleCategory(k))
            showCurrentStyle(m_styleCombos.at(k), category);
}

void OptGarmentTab::updateLayerList()
{
    m_layering->updateLayering();
}

void OptGarmentTab::repackLayerList()
{
    m_layering->repackLayerList();
}

void OptGarmentTab::getLayerOrder(QList<OxNode*>& nodes)
{
    m_layering->getLayerOrder(nodes);
}
