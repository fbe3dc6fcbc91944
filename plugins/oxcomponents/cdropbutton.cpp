/*
 * Accepts drags that start at an OxEzPropertiesControl, hands that control to the pane body
 * through a call by name, and paints a caption fitted to the button.
 */
#include "cdropbutton.h"

#include "oxezpropertiescontrol.h"
#include "oxtextfit.h"
#include "oxverify.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

CDropButton::CDropButton(QWidget* parent, QWidget* wgt)
    : QPushButton(tr("Drop here to add to a Custom Mixer"), parent), m_wgt(wgt)
{
    setAcceptDrops(true);
}

void CDropButton::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is recognised by its source widget, not by its data.
    if (qobject_cast<OxEzPropertiesControl*>(event->source()))
        event->acceptProposedAction();
}

void CDropButton::dropEvent(QDropEvent* event)
{
    auto* control = qobject_cast<OxEzPropertiesControl*>(event->source());
    if (!control)
        return;
    event->acceptProposedAction();
    // The method is looked up at run time, so renaming it still compiles but makes invokeMethod
    // return false.
    if (m_wgt)
        OX_VERIFY(QMetaObject::invokeMethod(m_wgt, "addToMixer", Q_ARG(OxEzPropertiesControl*, control)));
}

void CDropButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the style option is shortened; text() stays whole for later widths.
    option.text = OxTextFit::fitInWidget(this, text());
    painter.drawControl(QStyle::CE_PushButton, option);
}
