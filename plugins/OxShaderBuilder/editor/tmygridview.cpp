/*
 * Shows shader definitions as a sorted gallery of thumbnails and lets the user rename, duplicate,
 * delete, apply and drag them. Each item points to its definition and the definition's galleryItem
 * points back, so both links must be kept in step when items go. Menu commands act on m_current,
 * which a left press or a context menu on an item sets beforehand. Opening and applying a shader
 * are not done here but emitted as signals carrying the item. The delegate at the top does the
 * drawing.
 */
#include "tmygridview.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxscene.h"
#include "oxstyle.h"
#include "shaderapplycalls.h"
#include "shaderbuilderutils.h"
#include "tmygridviewitem.h"
#include "tmytextdrag.h"
#include "trootblock.h"
#include "tshaderview.h"
#include "vdshaderdef.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
QWidget* galleryMessageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// Looks at the first character only: "wood" and "_wood" pass, "2wood" does not. The name must not
// be empty, because at(0) needs a character; renameShader tests for that first.
bool isValidShaderName(const QString& name)
{
    const QChar first = name.at(0);
    return first == QLatin1Char('_') || (first.unicode() < 128 && first.isLetter());
}

// Paints an item as the application style draws the gallery's frames.
class GalleryItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast relies on the delegate's parent being the gallery, which the TMyGridView
        // constructor passes in.
        auto* view = static_cast<TMyGridView*>(parent());
        TMyGridViewItem* item = view->shaderItem(index.row());
        if (!item)
            return;
        painter->save();
        QStyle* style = view->style();
        QStyleOption frame;
        frame.initFrom(view);
        frame.rect = option.rect;
        // Only the selected state is handed on, so hover and focus do not change the frame.
        frame.state = option.state & QStyle::State_Selected ? QStyle::State_Selected : QStyle::State_None;
        style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 0x21), &frame, painter, view);
        const QRect pixmapRect(option.rect.x(), option.rect.y() + 2, option.rect.width(), TMyGridViewItem::kThumbnailSide);
        const QPixmap& pixmap = item->pixmap();
        if (pixmap.isNull())
            paintWithoutThumbnail(painter, pixmapRect, view);
        // Centres the picture in its area. For a shader without one the pixmap is null and this
        // draws nothing over the tile.
        painter->drawPixmap(pixmapRect.x() + (pixmapRect.width() - pixmap.width()) / 2,
                            pixmapRect.y() + (pixmapRect.height() - pixmap.height()) / 2, pixmap);
        QStyleOption text;
        text.initFrom(view);
        // The caption takes what is left below the picture. In an item rectangle 125 high starting
        // at 0, the picture begins at row 2 and the caption ends at row 123, one above the last.
        text.rect =
            QRect(option.rect.x(), pixmapRect.bottom() + 2, option.rect.width(), option.rect.bottom() - pixmapRect.bottom() - 2);
        style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 0x23), &text, painter, view);
        // Under another style the caption keeps the painter's present pen and font.
        if (const auto* applicationStyle = qobject_cast<const OxStyle*>(style)) {
            const OxTextStyle caption = applicationStyle->textStyle(OxStyle::IconCaptionText, &text, view);
            painter->setPen(caption.getPenColor());
            painter->setFont(caption.getFont());
        }
        painter->drawText(text.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, item->caption());
        painter->restore();
    }
    // Six pixels less than the grid cell in both directions, which leaves a gap between
    // neighbours. The size is fixed, so long captions do not widen an item.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(110, 125); }

private:
    // A shader without a thumbnail shows a neutral tile that says so, where
    // its picture would be; the designer's Create Thumbnail gives it one.
    static void paintWithoutThumbnail(QPainter* painter, const QRect& pixmapRect, const QWidget* view)
    {
        constexpr int side = TMyGridViewItem::kThumbnailSide;
        const QRect tile(pixmapRect.x() + (pixmapRect.width() - side) / 2, pixmapRect.y(), side, side);
        const QPalette& palette = view->palette();
        painter->setPen(palette.color(QPalette::Mid));
        painter->setBrush(palette.color(QPalette::Button));
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so the rectangle is shrunk to stay inside the tile.
        painter->drawRect(tile.adjusted(0, 0, -1, -1));
        painter->setPen(palette.color(QPalette::ButtonText));
        painter->drawText(tile, Qt::AlignCenter | Qt::TextWordWrap, TMyGridView::tr("No thumbnail"));
    }
};
} // namespace

TMyGridView::TMyGridView(TShaderView* owner, QWidget* parent) : QListWidget(parent), m_owner(owner)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setWordWrap(true);
    setGridSize(QSize(116, 131));
    setSortingEnabled(true);
    // The view's own dragging stays off because mouseMoveEvent starts a drag that carries the
    // shader definition.
    setDragEnabled(false);
    setItemDelegate(new GalleryItemDelegate(this));
    connect(this, &QListWidget::itemClicked, this, &TMyGridView::doClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &TMyGridView::doDoubleClicked);
}

TMyGridViewItem* TMyGridView::addShaderItem(VDShaderDef* definition)
{
    auto* item = new TMyGridViewItem(this, definition->caption, definition);
    definition->galleryItem = item;
    addItem(item);
    // The first shader added becomes the current one; later additions leave the choice alone.
    if (!m_current)
        setCurrentShaderItem(item);
    return item;
}

void TMyGridView::clear()
{
    // Unlinks the definitions before their items are destroyed, or galleryItem would dangle. The
    // definitions themselves are not deleted, but they must still exist here. QListWidget::clear
    // is not virtual, so a call through the base class would skip this step.
    for (int row = 0; row < count(); ++row)
        shaderItem(row)->definition()->galleryItem = nullptr;
    m_current = nullptr;
    QListWidget::clear();
}

void TMyGridView::setCurrentShaderItem(TMyGridViewItem* item)
{
    m_current = item;
    // While m_suspended is above zero only m_current changes; the list's own current item and the
    // display stay as they were.
    if (m_suspended > 0)
        return;
    setCurrentItem(item);
    viewport()->update();
}

TMyGridViewItem* TMyGridView::shaderItemAt(const QPoint& point) const
{
    return static_cast<TMyGridViewItem*>(itemAt(point));
}

TMyGridViewItem* TMyGridView::shaderItem(int row) const
{
    // The cast holds as long as items enter through addShaderItem. A row out of range gives null.
    return static_cast<TMyGridViewItem*>(item(row));
}

void TMyGridView::editShader()
{
    emit gridItemDoubleClicked(m_current);
}

void TMyGridView::renameShader()
{
    if (!m_current)
        return;
    VDShaderDef* definition = m_current->definition();
    // Asks again until a name is accepted; an empty answer gives up and leaves the shader
    // unchanged.
    for (;;) {
        const QString name = inputName(tr("Rename Shader (%1)").arg(definition->getName()), tr("Enter new name of shader:"),
                                       definition->getName());
        if (name.isEmpty())
            return;
        // Has to follow the test for an empty name, since the check reads the first character.
        if (!isValidShaderName(name)) {
            doRenameWarning(name);
            continue;
        }
        // A refused rename leads straight back to the question. Caption, file and item are updated
        // only after it succeeds, so they do not run ahead of the definition.
        if (!definition->rename(name))
            continue;
        definition->caption = name;
        definition->save();
        m_current->setCaption(name);
        // The new caption can change the item's place in the sorted list.
        refresh();
        // The Designer tab names the selected shader: it takes the new name.
        emit gridItemClicked(m_current);
        return;
    }
}

void TMyGridView::doRenameWarning(QString N)
{
    OxMessageBox::critical(galleryMessageParent(), QStringLiteral("Shader Name Error"),
                           QStringLiteral("The shader name \"%1\" is invalid! Please use a different name").arg(N));
}

void TMyGridView::duplicateShader()
{
    if (!m_current)
        return;
    VDShaderDef* definition = m_current->definition();
    for (;;) {
        const QString name = inputName(tr("Duplicate Shader (%1)").arg(definition->getName()), tr("New shader name:"),
                                       QStringLiteral("%1 Copy").arg(definition->getName()));
        if (name.isEmpty())
            return;
        // The copy goes beside the original: for wood.oxs the suggested name gives "wood Copy.oxs"
        // in the same folder.
        const QString file = QFileInfo(definition->getFileName()).path() + QStringLiteral("/%1.oxs").arg(name);
        if (QFile::exists(file)) {
            OxMessageBox::critical(
                galleryMessageParent(), QStringLiteral("Shader Creation Error"),
                QStringLiteral("The shader named \"%1\" already exists! Please choose another name.").arg(name));
            continue;
        }
        VDShaderDef* copy = definition->duplicate(file, QString(), nullptr, false);
        copy->caption = name;
        // The copy joins the folder of the original, if that has one. The original stays the
        // current item, since addShaderItem replaces only an empty choice.
        if (definition->parent)
            VDShaderDef::addChild(definition->parent, copy);
        addShaderItem(copy);
        refresh();
        return;
    }
}

void TMyGridView::deleteShader()
{
    if (!m_current)
        return;
    VDShaderDef* definition = m_current->definition();
    const int answer =
        OxMessageBox::askChoice(QMessageBox::Information, this, QStringLiteral("Delete Shader"),
                                QStringLiteral("This will delete shader \"%1\". Are you sure?").arg(definition->getName()),
                                {QStringLiteral("&Yes"), QStringLiteral("&No")}, 0, 1);
    // The answer is the index of the button, so 0 is Yes and anything else keeps the shader.
    if (answer != 0)
        return;
    QFile::remove(definition->getFileName());
    TMyGridViewItem* item = m_current;
    // m_current is cleared before its item is destroyed, so nothing reached through the deletion
    // finds a dangling pointer. The item goes before the definition it refers to; deleting it also
    // takes it out of the list.
    m_current = nullptr;
    delete item;
    delete definition; // its clearing takes it out of its folder
    refresh();
    // No shader is selected any more: the Designer tab of the deleted one goes.
    emit gridItemClicked(nullptr);
}

// Sorts and lays out the items already present; shader files are not read again.
void TMyGridView::refresh()
{
    sortItems();
    doItemsLayout();
}

// The number sent by the four apply slots has no fixed meaning: the receiver must read it together
// with the shader's type. For example, 1 replaces the selected lights for a light but means the
// selected surfaces for a volume. buildApplyEntries pairs the numbers with their menu texts.
void TMyGridView::applyShader()
{
    emit shaderApplied(m_current, 0);
}

void TMyGridView::applyShader1()
{
    emit shaderApplied(m_current, 1);
}

void TMyGridView::applyShader2()
{
    emit shaderApplied(m_current, 2);
}

void TMyGridView::applyShader3()
{
    emit shaderApplied(m_current, 3);
}

// Passes the click on without touching m_current, which mousePressEvent has already set for a left
// click.
void TMyGridView::doClicked(QListWidgetItem* item)
{
    emit gridItemClicked(static_cast<TMyGridViewItem*>(item));
}

void TMyGridView::doDoubleClicked(QListWidgetItem* item)
{
    emit gridItemDoubleClicked(static_cast<TMyGridViewItem*>(item));
}

void TMyGridView::exportXML()
{
    if (m_current)
        m_current->definition()->exportXml();
}

void TMyGridView::buildApplyEntries(QMenu& menu, const VDShaderDef* definition)
{
    const bool surfaces = !selectedMaterials().isEmpty();
    // An entry whose target is not selected is shown greyed out rather than left out, so the menu
    // keeps its shape for a given kind of shader.
    auto entry = [&](const QString& text, void (TMyGridView::*slot)(), bool enabled) {
        menu.addAction(text, this, slot)->setEnabled(enabled);
    };
    switch (definition->type) {
    case VDShaderDef::Surface:
    case VDShaderDef::Displacement:
        entry(tr("Apply to Selected Surface(s)"), &TMyGridView::applyShader, surfaces);
        break;
    case VDShaderDef::Light:
        // A light of this type gets a single entry that needs selected surfaces, and neither the
        // create nor the replace entry.
        if (definition->lightType == 4) {
            entry(tr("Apply Area Light to Selected Surface(s)"), &TMyGridView::applyShader2, surfaces);
        } else {
            entry(tr("Create New Light..."), &TMyGridView::applyShader, true);
            entry(tr("Replace Selected Light(s)..."), &TMyGridView::applyShader1,
                  oxScene && oxScene->getNumSelectedLights() >= 1);
        }
        break;
    case VDShaderDef::Volume:
    case VDShaderDef::Imager:
        entry(tr("Create New Camera..."), &TMyGridView::applyShader2, true);
        menu.addSeparator();
        entry(tr("Apply to Selected Camera(s)..."), &TMyGridView::applyShader, oxScene && oxScene->getNumSelectedCameras() >= 1);
        // Needs no selection, unlike the entry above it, and is therefore enabled at all times.
        entry(tr("Apply to Current Camera..."), &TMyGridView::applyShader3, true);
        if (definition->type == VDShaderDef::Volume)
            entry(tr("Apply to Selected Surface(s)..."), &TMyGridView::applyShader1, surfaces);
        break;
    default:
        break;
    }
}

void TMyGridView::contextMenuEvent(QContextMenuEvent* event)
{
    TMyGridViewItem* item = shaderItemAt(viewport()->mapFromGlobal(event->globalPos()));
    // The item under the pointer must become current before the menu opens, because the slots
    // below work on m_current and not on the clicked item.
    if (item)
        setCurrentShaderItem(item);
    QMenu menu(this);
    if (!item) {
        menu.addAction(tr("New Shader..."), m_owner, &TShaderView::newShaderClicked);
        menu.addSeparator();
        menu.addAction(tr("Refresh"), this, &TMyGridView::refresh);
    } else {
        const VDShaderDef* definition = item->definition();
        // Folders are not shaders, so they get no menu at all.
        if (definition->type == VDShaderDef::CategoryFolder || definition->type == VDShaderDef::TopCategory)
            return;
        buildApplyEntries(menu, definition);
        menu.addSeparator();
        menu.addAction(tr("Compile Network"), m_owner, &TShaderView::compileClicked);
        menu.addSeparator();
        menu.addAction(tr("Edit Shader..."), this, &TMyGridView::editShader);
        menu.addSeparator();
        menu.addAction(tr("Rename Shader..."), this, &TMyGridView::renameShader);
        menu.addAction(tr("Duplicate Shader..."), this, &TMyGridView::duplicateShader);
        menu.addSeparator();
        menu.addAction(tr("Delete Shader"), this, &TMyGridView::deleteShader);
        menu.addSeparator();
        menu.addAction(tr("Export to XML..."), this, &TMyGridView::exportXML);
        menu.addSeparator();
        menu.addAction(tr("Refresh"), this, &TMyGridView::refresh);
    }
    menu.exec(event->globalPos());
}

void TMyGridView::mousePressEvent(QMouseEvent* event)
{
    // A press of whichever button forgets the last dragged definition, but only the left one arms
    // a new drag.
    m_dragged = nullptr;
    if (event->button() == Qt::LeftButton) {
        m_dragArmed = true;
        if (TMyGridViewItem* item = shaderItemAt(event->pos()))
            setCurrentShaderItem(item);
    }
    QListWidget::mousePressEvent(event);
}

void TMyGridView::mouseMoveEvent(QMouseEvent* event)
{
    TMyGridViewItem* item = m_dragArmed ? shaderItemAt(event->pos()) : nullptr;
    if (!item) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // Disarmed before exec, which runs until the drop, so one press starts at most one drag. A
    // move without an armed press or without an item below it gets the list's normal handling.
    m_dragArmed = false;
    m_dragged = item->definition();
    auto* drag = new TMyTextDrag(item->caption(), m_owner, m_dragged, this);
    drag->exec(Qt::CopyAction);
}

bool TMyGridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    if (TMyGridViewItem* item = shaderItemAt(help->pos()))
        if (TRootBlock* root = item->definition()->findRootBlock(0))
            tip = root->getAnnotation().isEmpty() ? root->getToolTipText(help->pos()) : root->getAnnotation();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    // The event counts as handled even without a tip, so the list never shows its own.
    return true;
}
