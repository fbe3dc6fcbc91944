/*
 * Lays out the parameter dialog and gives its widgets their names, texts and help. The constructor
 * makes the widgets first, then places them in one four-column grid: the list on top, two rows of
 * buttons below it and the attribute fields at the bottom. No button is connected here and the
 * list starts without rows; the public members give other code access to both.
 */
#include "vdshaderpropertiesdlg.h"

#include "oxparameterattributesbox.h"
#include "oxstyle.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QtDebug>

namespace {

// Makes a button without a parent; it gets one when the constructor adds it to the grid, whose
// content widget then owns it. The text and help arrive already translated.
QPushButton* button(const char* name, const QString& text, const QString& help)
{
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setWhatsThis(help);
    return pushButton;
}

} // namespace

VdShaderPropertiesDlg::VdShaderPropertiesDlg(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("VdShaderPropertiesDlg")), m_propertiesLV(new QTreeWidget),
      m_moveToTop(
          button("m_moveToTop", tr("Move to Top"), tr("Moves the selected property to the beginning of the property list."))),
      m_moveUp(button("m_moveUp", tr("Move Up"), tr("Moves the selected property one position higher."))),
      m_moveDown(button("m_moveDown", tr("Move Down"), tr("Moves the selected property one position lower."))),
      m_moveToBottom(
          button("m_moveToBottom", tr("Move to Bottom"), tr("Moves the selected property to the end of the property list."))),
      m_updateAttribs(
          button("m_updateAttribs", tr("Update Attributes"), tr("Apply any changes made to the currently selected property."))),
      m_newProperty(button("m_newProperty", tr("New..."),
                           tr("Creates a new property and copies initial values from the currently selected property."))),
      m_removeProperty(button("m_removeProperty", tr("Delete"), tr("Removes the currently selected property."))),
      m_attributes(new OxParameterAttributesBox)
{
    // The grid is installed on a plain widget, which then goes into the dialog as a single item,
    // so the grid's columns and margins stay independent of the dialog's own layout.
    auto* content = new QWidget;
    grid = new QGridLayout(content);
    grid->setObjectName(QStringLiteral("grid"));
    const int metric = OxStyle::customMetric(OxStyle::MarginMetric);
    grid->setContentsMargins(metric, metric, metric, metric);
    grid->setSpacing(metric);
    m_propertiesLV->setObjectName(QStringLiteral("m_propertiesLV"));
    m_propertiesLV->setHeaderLabels(
        {tr("Group"), tr("Name"), tr("Label"), tr("Class"), tr("Value"), tr("Type"), tr("Var"), tr("Default")});
    m_propertiesLV->setAllColumnsShowFocus(true);
    m_propertiesLV->setRootIsDecorated(true);
    // The row order carries meaning, as the move buttons show, so neither sorting nor a click on a
    // header section may change it.
    m_propertiesLV->setSortingEnabled(false);
    m_propertiesLV->header()->setStretchLastSection(true);
    m_propertiesLV->header()->setSectionsClickable(false);
    m_propertiesLV->setWhatsThis(tr("List of all properties (outputs) for current parameter block."));
    m_attributes->setObjectName(QStringLiteral("m_attributes"));
    // The list spans all four columns, one for each move button in the row below; in the third row
    // "Update Attributes" takes two of them, which leaves one each for "New..." and "Delete".
    grid->addWidget(m_propertiesLV, 0, 0, 1, 4);
    grid->addWidget(m_moveToTop, 1, 0);
    grid->addWidget(m_moveUp, 1, 1);
    grid->addWidget(m_moveDown, 1, 2);
    grid->addWidget(m_moveToBottom, 1, 3);
    grid->addWidget(m_updateAttribs, 2, 0, 1, 2);
    grid->addWidget(m_newProperty, 2, 2);
    grid->addWidget(m_removeProperty, 2, 3);
    grid->addWidget(m_attributes, 3, 0, 1, 4);
    addWidget(content, 1);
    setSizeGripEnabled(true);
    // Starts at 664 by 521 pixels, or larger in either direction where the contents need it.
    resize(QSize(664, 521).expandedTo(minimumSizeHint()));
}

void VdShaderPropertiesDlg::OxDialog_destroyed(QObject*)
{
    qWarning("VdShaderPropertiesDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}
