/*
 * Shows the first property's colour as a button fill and lets a click replace it. chooseColor()
 * starts from that colour, asks through a modal dialog and, once accepted, writes the result
 * through applyEdit(), whose callback passes over properties of other types.
 * updateFromProperties() recolours the swatch.
 */
#include "oxcolorpropertywgt.h"

#include "oxbasicdialog.h"
#include "oxcolorproperty.h"

#include <QColorDialog>
#include <QToolButton>

OxColorPropertyWgt::OxColorPropertyWgt(QWidget* parent, const QString& name)
    : OxBasicPropertyWgt(parent, name), m_swatch(new QToolButton)
{
    m_swatch->setObjectName(QStringLiteral("PropertyColorSwatch"));
    // Lets the palette's Button colour, set in updateFromProperties(), fill the background.
    m_swatch->setAutoFillBackground(true);
    setControl(m_swatch);
    connect(m_swatch, &QToolButton::clicked, this, &OxColorPropertyWgt::chooseColor);
}

bool OxColorPropertyWgt::chooseColor()
{
    const auto* first = qobject_cast<const OxColorProperty*>(getFirstProperty());
    if (!first)
        return false;
    // The chooser sits in a basic dialog so that tests and headless runs can answer it.
    OxBasicDialog dialog(dialogParent(), QStringLiteral("ColorDialog"));
    dialog.setWindowTitle(first->getLabel());
    auto* chooser = new QColorDialog(first->getColorValue());
    // OK and Cancel come from the surrounding dialog, and a native chooser could not be embedded
    // in it.
    chooser->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    // A QColorDialog is a window by default; this flag makes it an ordinary child widget that fits
    // the layout.
    chooser->setWindowFlags(Qt::Widget);
    dialog.addWidget(chooser);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The embedded chooser is never accepted itself, so its current colour is read, not its
    // selected one. `dialog` owns the chooser and is still alive here.
    const QColor colour = chooser->currentColor();
    applyEdit([colour](OxProperty* property) {
        if (auto* target = qobject_cast<OxColorProperty*>(property))
            target->setColorValue(colour);
    });
    return true;
}

void OxColorPropertyWgt::updateFromProperties()
{
    OxBasicPropertyWgt::updateFromProperties();
    const auto* colour = qobject_cast<const OxColorProperty*>(getFirstProperty());
    QPalette palette = m_swatch->palette();
    // Grey stands in when the first property is missing or not a colour.
    palette.setColor(QPalette::Button, colour ? colour->getColorValue() : QColor(Qt::gray));
    m_swatch->setPalette(palette);
}
