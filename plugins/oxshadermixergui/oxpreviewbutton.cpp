/*
 * A click renders the node to an image file and shows it as the button's icon. The context menu
 * offers the image sizes and, when the node has a brick, its local outputs. Each action carries
 * its size or parameter index as data, which the slots read back through sender(). A new size
 * clears the icon at once, while argChanged() only hands the node its new argument and renders
 * nothing itself.
 */
#include "oxpreviewbutton.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxpreviewnode.h"
#include "oxshaderbrick.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <memory>

namespace {
// The button's edge beyond the image's.
const int kButtonBorder = 5;
const int kPreviewSizes[] = {64, 128, 256};
} // namespace

struct OxPreviewButton::Data {
    std::unique_ptr<OxPreviewNode> node;
    int size = 128;
};

OxPreviewButton::OxPreviewButton(QWidget* parent) : QPushButton(parent), d(new Data)
{
    // Works before the node exists because setSize() never touches it.
    setSize(128);
    d->node.reset(new OxPreviewNode);
    d->node->setName(QStringLiteral("Preview"));
    connect(this, &QPushButton::clicked, this, &OxPreviewButton::render);
}

OxPreviewButton::~OxPreviewButton() = default;

OxPreviewNode* OxPreviewButton::getPreviewNode() const
{
    return d->node.get();
}

int OxPreviewButton::getItemSize() const
{
    // The edge setSize() gives the widget: an image of 128 makes a button of 133.
    return d->size + kButtonBorder;
}

void OxPreviewButton::setSize(int size)
{
    setFixedSize(size + kButtonBorder, size + kButtonBorder);
    d->size = size;
    setIconSize(QSize(size, size));
    clearIcon();
    setText(tr("Preview..."));
    repaint();
    resize(minimumSize());
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
    emit sizeChanged();
}

void OxPreviewButton::clearIcon()
{
    setIcon(QIcon());
    setText(tr("Click to preview"));
}

void OxPreviewButton::render()
{
    const QString file = oxApp->getTempFilename() + QStringLiteral(".png");
    // On failure the earlier icon and text stay.
    if (!d->node->renderPreview(file, d->size))
        return;
    setText(QString());
    setIcon(QIcon(file));
}

void OxPreviewButton::addOutputMenu(QMenu* menu)
{
    OxShaderBrick* brick = d->node->getShaderBrick();
    if (!brick)
        return;
    QMenu* outputs = menu->addMenu(tr("Output..."));
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        OxBrickParam* param = brick->getParameter(i);
        if (param->getDirection() != OxBrickParam::LocalOutput)
            continue;
        QAction* action = outputs->addAction(param->getLabel());
        action->setCheckable(true);
        // The index counts all parameters, not just the listed outputs, so getParameter() accepts
        // it in argChanged(): if only parameters 1 and 2 are local outputs, their actions carry 1
        // and 2.
        action->setData(i);
        action->setChecked(param->getArgName(0) == d->node->getArg());
        // Connected after setChecked(), so marking the current output does not run the slot.
        connect(action, &QAction::toggled, this, &OxPreviewButton::argChanged);
    }
}

void OxPreviewButton::contextMenuEvent(QContextMenuEvent*)
{
    QMenu menu(this);
    QMenu* sizes = menu.addMenu(tr("Size"));
    addOutputMenu(&menu);
    for (int size : kPreviewSizes) {
        QAction* action = sizes->addAction(QStringLiteral("%1X%2").arg(size).arg(size));
        action->setCheckable(true);
        action->setData(size);
        action->setChecked(size == d->size);
        connect(action, &QAction::toggled, this, &OxPreviewButton::sizeClicked);
    }
    // Blocks until the menu closes, which keeps the local menu and its actions alive while the
    // slots read them.
    menu.exec(QCursor::pos());
}

// Choosing the size already checked unchecks its action, which emits toggled too, so the same size
// is set again and the icon cleared.
void OxPreviewButton::sizeClicked()
{
    const auto* action = qobject_cast<QAction*>(sender());
    bool ok = false;
    const int size = action ? action->data().toInt(&ok) : 0;
    if (ok)
        setSize(size);
}

void OxPreviewButton::argChanged()
{
    const auto* action = qobject_cast<QAction*>(sender());
    // Tells a real index 0 from a missing one, since both leave 0 in index.
    bool ok = false;
    const int index = action ? action->data().toInt(&ok) : 0;
    OxShaderBrick* brick = d->node->getShaderBrick();
    OxBrickParam* param = ok && brick ? brick->getParameter(index) : nullptr;
    if (param)
        d->node->setArg(param->getArgName(0));
}
