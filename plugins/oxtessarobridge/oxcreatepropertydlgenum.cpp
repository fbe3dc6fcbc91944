// The enumeration item editor of the property creation dialog: a list of
// items ending in a placeholder row, mirrored by the Value and Default Value
// sliders, so that a row's "Int Val" is the item's index in both.
#include "oxcreatepropertydlg.h"

#include "oxenumslider.h"
#include "oxstyle.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The number column holds a row's slider index and the text column its name. The placeholder row
// has an empty number.
constexpr int kIntColumn = 0;
constexpr int kTextColumn = 1;
constexpr int kListHeight = 100;

QPushButton* makeIconButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    return button;
}

// Qt leaves the values from SP_CustomBase upwards to custom styles, so `offset` picks one of the
// style's own pictures.
QIcon stylePixmapIcon(int offset)
{
    return QIcon(QApplication::style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + offset)));
}

// The small, normal, off picture of the style's delete icon; none under another style.
QIcon deleteIcon()
{
    if (!qobject_cast<OxStyle*>(QApplication::style()))
        return QIcon();
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QIcon(OxStyle::actionIcon(QStringLiteral("OxDeleteAction")).pixmap(side, QIcon::Normal, QIcon::Off));
}

} // namespace

// Marks the closing row: addDefaultEnumItem writes this text and isEnumPlaceholder compares with
// it, so both have to use this one constant.
const QString OxCreatePropertyDlg::enumPlaceholder = QStringLiteral("<Double-Click to Add/Rename>");

QGroupBox* OxCreatePropertyDlg::buildEnumGroup()
{
    auto* group = new QGroupBox(tr("Enum Attributes"), this);
    group->setObjectName(QStringLiteral("OxEnumAttribs"));
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(group);
    grid->setSpacing(5);

    m_enumList = new QTreeWidget(group);
    m_enumList->setObjectName(QStringLiteral("OxEnumAttrib"));
    m_enumList->setHeaderLabels({tr("Int Val"), tr("Enumerated Type")});
    m_enumList->setRootIsDecorated(false);
    m_enumList->setAllColumnsShowFocus(true);
    // Sorting would break the rule that a row's position equals its slider index, on which moving,
    // removing and renumbering rely.
    m_enumList->setSortingEnabled(false);
    // Only a double-click on the text column starts a rename (beginRenameEnum).
    m_enumList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_enumList->setFixedHeight(kListHeight);
    grid->addWidget(m_enumList, 0, 1);
    grid->addWidget(buildEnumButtons(group), 0, 2);
    connect(m_enumList, &QTreeWidget::itemDoubleClicked, this, &OxCreatePropertyDlg::beginRenameEnum);
    // itemChanged also fires when code changes a row, not just after an edit by the user. That is
    // why the methods below block the list's signals around their own changes.
    connect(m_enumList, &QTreeWidget::itemChanged, this, &OxCreatePropertyDlg::renameEnum);

    const auto addSliderRow = [group, grid](int row, const QString& text, const char* labelName, OxEnumSlider* slider) {
        auto* label = new QLabel(text, group);
        label->setObjectName(QLatin1String(labelName));
        label->setFixedWidth(100);
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row, 1);
    };
    // The item list and the Value slider share their object name.
    m_enumValue = new OxEnumSlider(group, QStringLiteral("OxEnumAttrib"));
    addSliderRow(1, tr("Value:"), "OxEnumValueLabel", m_enumValue);
    m_enumDefault = new OxEnumSlider(group, QStringLiteral("OxDefaultEnumAttrib"));
    addSliderRow(2, tr("Default Value:"), "OxDefaultEnumValueLabel", m_enumDefault);
    return group;
}

QWidget* OxCreatePropertyDlg::buildEnumButtons(QWidget* parent)
{
    auto* buttons = new QGroupBox(parent);
    buttons->setObjectName(QStringLiteral("OxUpDownButtonGroup"));
    buttons->setFlat(true);
    auto* column = new QVBoxLayout(buttons);
    QPushButton* up = makeIconButton(buttons, "OxMoveEnumUpButton", stylePixmapIcon(OxStyle::MoveUpPixmap));
    QPushButton* down = makeIconButton(buttons, "OxMoveEnumDownButton", stylePixmapIcon(OxStyle::MoveDownPixmap));
    QPushButton* remove = makeIconButton(buttons, "OxDeleteEnumDownButton", deleteIcon());
    for (QPushButton* button : {up, down, remove})
        column->addWidget(button);
    connect(up, &QPushButton::clicked, this, &OxCreatePropertyDlg::moveEnumUp);
    connect(down, &QPushButton::clicked, this, &OxCreatePropertyDlg::moveEnumDown);
    connect(remove, &QPushButton::clicked, this, &OxCreatePropertyDlg::removeEnum);
    return buttons;
}

bool OxCreatePropertyDlg::isEnumPlaceholder(const QTreeWidgetItem* item) const
{
    return item->text(kTextColumn) == enumPlaceholder;
}

// Adds a row at the end of the list and leaves the sliders alone; a caller adding a real item has
// to put it into both sliders too.
void OxCreatePropertyDlg::appendEnumRow(const QString& intValue, const QString& text)
{
    // setFlags below emits itemChanged. Unblocked, renameEnum would take the new last row for a
    // renamed placeholder, add it as an item and append another placeholder, which would start the
    // same again without end. The block covers the widget's signals, not its model's, so the view
    // still shows the row.
    const QSignalBlocker quiet(m_enumList);
    auto* row = new QTreeWidgetItem(m_enumList, {intValue, text});
    // Tree items are not editable by default, and without this flag editItem would open no editor.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
}

void OxCreatePropertyDlg::addDefaultEnumItem()
{
    appendEnumRow(QString(), enumPlaceholder);
}

void OxCreatePropertyDlg::beginRenameEnum(QTreeWidgetItem* item, int col)
{
    if (item && col == kTextColumn)
        m_enumList->editItem(item, kTextColumn);
}

// Runs after a row was edited. With items at rows 0 and 1 and the placeholder at row 2, an edit of
// row 0 renames index 0 in the sliders. An edit of row 2 adds index 2, writes that number into the
// row and appends a placeholder at row 3.
void OxCreatePropertyDlg::renameEnum(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const QString text = item->text(kTextColumn);
    const int row = m_enumList->indexOfTopLevelItem(item);
    if (row + 1 < m_enumList->topLevelItemCount()) {
        renameEnumItem(int(item->text(kIntColumn).toUInt()), text);
        return;
    }
    // The placeholder was renamed: it becomes an item and a new placeholder follows.
    const int index = m_enumValue->addItem(text);
    // Both sliders get the same items in the same order, so the index returned by the first holds
    // for the second.
    m_enumDefault->addItem(text);
    {
        // The edited row is still the last one here, so an unblocked change of its number would
        // enter renameEnum again and add the item twice.
        const QSignalBlocker quiet(m_enumList);
        item->setText(kIntColumn, QString::number(index));
    }
    addDefaultEnumItem();
}

void OxCreatePropertyDlg::renameEnumItem(int index, const QString& text)
{
    m_enumValue->renameItem(index, text);
    m_enumDefault->renameItem(index, text);
}

// Trades the texts of two neighbouring rows while the numbers stay where they are. With "A" at 0
// above "B" at 1, index 0 becomes "B" and index 1 becomes "A", in the list and in both sliders.
void OxCreatePropertyDlg::swapEnumTexts(QTreeWidgetItem* upper, QTreeWidgetItem* lower)
{
    const QString upperText = upper->text(kTextColumn);
    const QString lowerText = lower->text(kTextColumn);
    {
        const QSignalBlocker quiet(m_enumList);
        upper->setText(kTextColumn, lowerText);
        lower->setText(kTextColumn, upperText);
    }
    const int index = upper->text(kIntColumn).toInt();
    renameEnumItem(index, lowerText);
    // index + 1 is right only because `lower` is the row directly below `upper`; the callers see
    // to that.
    renameEnumItem(index + 1, upperText);
}

void OxCreatePropertyDlg::moveEnumUp()
{
    QTreeWidgetItem* current = m_enumList->currentItem();
    const int row = current ? m_enumList->indexOfTopLevelItem(current) : -1;
    // Covers three cases: -1 for no current row, 0 for the top row, which has nothing above it,
    // and the placeholder, which must stay last.
    if (row < 1 || isEnumPlaceholder(current))
        return;
    QTreeWidgetItem* above = m_enumList->topLevelItem(row - 1);
    swapEnumTexts(above, current);
    // The selection follows the moved text, so repeated clicks carry the same item further up.
    m_enumList->setCurrentItem(above);
}

void OxCreatePropertyDlg::moveEnumDown()
{
    QTreeWidgetItem* current = m_enumList->currentItem();
    if (!current || isEnumPlaceholder(current))
        return;
    QTreeWidgetItem* below = m_enumList->topLevelItem(m_enumList->indexOfTopLevelItem(current) + 1);
    // The last real item has the placeholder below it and therefore stays put.
    if (!below || isEnumPlaceholder(below))
        return;
    swapEnumTexts(current, below);
    m_enumList->setCurrentItem(below);
}

void OxCreatePropertyDlg::removeEnum()
{
    QTreeWidgetItem* current = m_enumList->currentItem();
    if (!current || isEnumPlaceholder(current))
        return;
    // Index and row are read before the delete, as the item is gone afterwards.
    const int index = current->text(kIntColumn).toInt();
    const int row = m_enumList->indexOfTopLevelItem(current);
    const QSignalBlocker quiet(m_enumList);
    // Deleting a tree item also takes it out of the list, so the row count below is already one
    // smaller. Removing row 1 of three items leaves two items and the placeholder: the old row 2
    // gets number 1, and the loop stops before the placeholder.
    delete current;
    m_enumValue->removeItem(index);
    m_enumDefault->removeItem(index);
    // The rows below move up one place; the last row is the placeholder.
    for (int following = row; following + 1 < m_enumList->topLevelItemCount(); ++following)
        m_enumList->topLevelItem(following)->setText(kIntColumn, QString::number(following));
}

// Returns the names in row order, so a name's position in the result is its index in the sliders.
QStringList OxCreatePropertyDlg::enumItems() const
{
    QStringList items;
    for (int row = 0; row < m_enumList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_enumList->topLevelItem(row);
        if (isEnumPlaceholder(item))
            break;
        items << item->text(kTextColumn);
    }
    return items;
}

// Replaces the whole enumeration in the list and both sliders. An empty `items` leaves just the
// placeholder, which renameEnum needs as the last row in order to add the first item.
void OxCreatePropertyDlg::setEnumItems(const QStringList& items)
{
    m_enumValue->clear();
    m_enumDefault->clear();
    m_enumList->clear();
    for (const QString& text : items) {
        const int index = m_enumValue->addItem(text);
        m_enumDefault->addItem(text);
        appendEnumRow(QString::number(index), text);
    }
    addDefaultEnumItem();
}
