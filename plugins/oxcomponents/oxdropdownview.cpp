/*
 * Builds a column of combo boxes over a tree model, one per level. doItemsLayout() opens the root
 * level; a pick in a combo box comes back through madeChoice(), which turns the entry into a model
 * row and calls showLevel(). That drops the deeper levels, adds one for the picked child, refits
 * the height and emits activated(). m_items keeps the levels in order, so a level's position in it
 * equals the number its item was made with.
 */
#include "oxdropdownview.h"

#include "oxdropdownitem.h"

#include <QComboBox>
#include <QStyle>
#include <QVBoxLayout>

OxDropDownView::OxDropDownView(QWidget* parent) : QAbstractItemView(parent)
{
    setObjectName(QStringLiteral("DropDownView"));
    setFrameStyle(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_comboLayout = new QVBoxLayout;
    m_comboLayout->setContentsMargins(0, 0, 0, 0);
    m_comboLayout->setSpacing(metric(0));
    layout->addLayout(m_comboLayout);
    layout->addStretch(0);
    viewport()->setBackgroundRole(QPalette::Window);
}

OxDropDownView::~OxDropDownView()
{
    // The combo boxes are still alive here, as the base class deletes child widgets only after
    // this body.
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

int OxDropDownView::metric(int offset) const
{
    return style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset), nullptr, this);
}

void OxDropDownView::doItemsLayout()
{
    showLevel(-1, 0, tr("Make Selection"));
    QAbstractItemView::doItemsLayout();
}

void OxDropDownView::madeChoice(int itemIndex, int choiceIndex)
{
    const OxDropDownItem* item = m_items.value(itemIndex);
    if (!item)
        return;
    // The row is stored as user data because the prompt shifts the entries: entry 0 gives -1,
    // entry 3 gives row 2.
    const int row = item->getCombo()->itemData(choiceIndex, Qt::UserRole).toInt();
    showLevel(itemIndex, row, tr("Make Selection"));
}

void OxDropDownView::showLevel(int itemIndex, int row, const QString& prompt)
{
    // Going from the end keeps the remaining positions valid. The level that was used stays; -1
    // removes them all.
    for (int i = m_items.size() - 1; i > itemIndex; --i)
        m_items.takeAt(i)->deleteLater();
    // Picking the prompt opens nothing. With levels 0 to 2 and the prompt picked in level 1, level
    // 2 goes and activated() carries the child chosen in level 0, which is level 1's parent.
    if (row == -1) {
        fitHeight();
        updateGeometry();
        emit activated(m_items.value(itemIndex) ? m_items[itemIndex]->getParentIndex() : rootIndex());
        return;
    }
    QAbstractItemModel* source = model();
    if (!source)
        return;
    const QModelIndex parent = itemIndex == -1 ? rootIndex() : source->index(row, 0, m_items[itemIndex]->getParentIndex());
    int children = 0;
    if (source->hasChildren(parent)) {
        // A model that fills itself lazily counts only the rows it has fetched, so this comes
        // before rowCount().
        if (source->canFetchMore(parent))
            source->fetchMore(parent);
        children = source->rowCount(parent);
    }
    auto* item = new OxDropDownItem(this, m_items.size(), parent);
    QComboBox* combo = item->getCombo();
    combo->addItem(QIcon(), prompt, -1);
    for (int k = 0; k < children; ++k)
        combo->addItem(QIcon(), source->data(source->index(k, 0, parent), Qt::DisplayRole).toString(), k);
    m_items.append(item);
    m_comboLayout->addWidget(combo);
    // A leaf gets a level too, with a hidden combo box: getNumLevels() counts it, fitHeight() does
    // not.
    combo->setVisible(children > 0);
    fitHeight();
    updateGeometry();
    emit activated(parent);
    // Connected after filling, so filling announces nothing.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), item, &OxDropDownItem::currentIndexChanged);
}

void OxDropDownView::fitHeight()
{
    const int row = m_comboLayout->spacing() + metric(10);
    int height = 0;
    // isHidden() tells only whether the combo box itself was hidden, so the sum is right even
    // before the view is shown. With a spacing of 4 and a metric(10) of 20, three shown levels
    // take 72 pixels.
    for (const OxDropDownItem* item : qAsConst(m_items))
        if (!item->getCombo()->isHidden())
            height += row;
    if (height == 0)
        height = row;
    if (minimumHeight() != height)
        setFixedHeight(height);
}

QSize OxDropDownView::minimumSizeHint() const
{
    QSize hint = QAbstractItemView::minimumSizeHint();
    hint.setHeight(qMax(hint.height(), 3 * (metric(10) + metric(0))));
    return hint;
}

QSize OxDropDownView::sizeHint() const
{
    return minimumSizeHint();
}

QRect OxDropDownView::visualRect(const QModelIndex&) const
{
    return rect();
}

void OxDropDownView::scrollTo(const QModelIndex&, ScrollHint) {}

QModelIndex OxDropDownView::indexAt(const QPoint&) const
{
    return QModelIndex();
}

QModelIndex OxDropDownView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

int OxDropDownView::horizontalOffset() const
{
    return 0;
}

int OxDropDownView::verticalOffset() const
{
    return 0;
}

bool OxDropDownView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void OxDropDownView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}

QRegion OxDropDownView::visualRegionForSelection(const QItemSelection&) const
{
    return QRegion(rect());
}
