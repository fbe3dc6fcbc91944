/*
 * Builds the render-time block form: a parameter list with two groups of fields in the upper part,
 * and a script editor below a divider. The constructor creates and places the widgets without
 * texts, then calls languageChange(), which fills in titles, labels, column headers and combo
 * entries. The widgets are public members, so code outside the class can fill and read them.
 */
#include "oxshaderrendertimedlg.h"

#include "editorforms.h"
#include "oxdynamicdivider.h"
#include "tmyftextedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

using editorforms::named;
using editorforms::setEntries;

namespace {

// Both groups share this minimum size, so neither can be squeezed below 250 by 80.
QGroupBox* attributeBox(QWidget* parent, const char* name)
{
    auto* box = named(new QGroupBox(parent), name);
    box->setMinimumSize(250, 80);
    return box;
}

} // namespace

// The upper grid has three columns: the list spans all of them in row 0, the parameter group takes
// columns 0 and 1 of row 1 with the two buttons beneath it, and the shader group fills column 2
// beside both.
OxShaderRenderTimeDlg::OxShaderRenderTimeDlg(QWidget* parent) : OxBasicDialog(parent, QString())
{
    setObjectName(QStringLiteral("OxShaderRenderTimeDlg"));
    setSizeGripEnabled(true);

    // This widget and the lower one start without a parent and are placed when the divider
    // receives them further down.
    auto* upper = named(new QWidget, "layout11");
    auto* grid = new QGridLayout(upper);
    grid->setContentsMargins(0, 0, 0, 0);
    m_propertiesLV = named(new QTreeWidget(upper), "m_propertiesLV");
    // The list is flat, so no space is kept for expand marks.
    m_propertiesLV->setRootIsDecorated(false);
    m_propertiesLV->setSortingEnabled(false);
    m_propertiesLV->setAllColumnsShowFocus(true);
    m_propertiesLV->header()->setStretchLastSection(true);
    // Header clicks do nothing, which fits a list whose rows are not sorted.
    m_propertiesLV->header()->setSectionsClickable(false);
    m_propertiesLV->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_propertiesLV->setMinimumHeight(100);
    grid->addWidget(m_propertiesLV, 0, 0, 1, 3);

    shaderAttribs = attributeBox(upper, "shaderAttribs");
    auto* parameter = new QGridLayout(shaderAttribs);
    m_typeLabel = named(new QLabel(shaderAttribs), "m_typeLabel");
    ftype = named(new QComboBox(shaderAttribs), "ftype");
    fclass = named(new QComboBox(shaderAttribs), "fclass");
    m_labelLabel = named(new QLabel(shaderAttribs), "m_labelLabel");
    flabel = named(new QLineEdit(shaderAttribs), "flabel");
    parameter->addWidget(m_typeLabel, 0, 0);
    parameter->addWidget(ftype, 0, 1);
    parameter->addWidget(fclass, 0, 2);
    parameter->addWidget(m_labelLabel, 1, 0);
    parameter->addWidget(flabel, 1, 1, 1, 2);
    grid->addWidget(shaderAttribs, 1, 0, 1, 2);

    fnew = named(new QPushButton(upper), "fnew");
    fremove = named(new QPushButton(upper), "fremove");
    grid->addWidget(fnew, 2, 0);
    grid->addWidget(fremove, 2, 1);

    shaderAttribs_2 = attributeBox(upper, "shaderAttribs_2");
    auto* shader = new QGridLayout(shaderAttribs_2);
    m_nameLabel = named(new QLabel(shaderAttribs_2), "m_nameLabel");
    // Mind the names in this group: `fattribute` is the field labelled "Name:", while `fname` is
    // the one labelled "Token:".
    fattribute = named(new QLineEdit(shaderAttribs_2), "fattribute");
    m_tokenLabel = named(new QLabel(shaderAttribs_2), "m_tokenLabel");
    fname = named(new QLineEdit(shaderAttribs_2), "fname");
    m_defaultLabel = named(new QLabel(shaderAttribs_2), "m_defaultLabel");
    fdefault = named(new QLineEdit(shaderAttribs_2), "fdefault");
    shader->addWidget(m_nameLabel, 0, 0);
    shader->addWidget(fattribute, 0, 1);
    shader->addWidget(m_tokenLabel, 1, 0);
    shader->addWidget(fname, 1, 1);
    shader->addWidget(m_defaultLabel, 2, 0);
    shader->addWidget(fdefault, 2, 1);
    // The span of two rows makes the group as tall as the parameter group and the buttons
    // together.
    grid->addWidget(shaderAttribs_2, 1, 2, 2, 1);
    // The spacer lies in a cell the group already covers; its expanding policy lets the third
    // column take up spare width.
    grid->addItem(new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);

    auto* lower = named(new QWidget, "codeLyt");
    auto* code = new QVBoxLayout(lower);
    m_scriptLabel = named(new QLabel(lower), "m_scriptLabel");
    fscript = named(new TMyFTextEdit(lower), "fscript");
    fscript->setMinimumHeight(150);
    // Long script lines wrap at the edge of the editor instead of scrolling sideways.
    fscript->setLineWrapMode(QTextEdit::WidgetWidth);
    code->addWidget(m_scriptLabel);
    code->addWidget(fscript);

    m_divider = new OxDynamicDivider(upper, lower, this, Qt::Horizontal, QStringLiteral("m_divider"));
    m_divider->setToggleOptions(true, false);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_divider);
    addLayout(layout, 0);

    // All widgets must exist by now, as the call sets text on them. The method is virtual, but
    // from this constructor this class's version runs, not an override in a derived class.
    languageChange();
    // The size hint is raised to at least 562 by 575: a hint of 600 by 400 gives 600 by 575.
    resize(minimumSizeHint().expandedTo(QSize(562, 575)));
}

OxShaderRenderTimeDlg::~OxShaderRenderTimeDlg() = default;

void OxShaderRenderTimeDlg::OxDialog_destroyed(QObject*)
{
    qWarning("OxShaderRenderTimeDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}

void OxShaderRenderTimeDlg::updateParameterWidgets(int)
{
    qWarning("OxShaderRenderTimeDlg::updateParameterWidgets(int): Not implemented yet");
}

void OxShaderRenderTimeDlg::languageChange()
{
    setWindowTitle(tr("Shader Builder : RenderTime Block Editor"));
    // One header for each of the six columns; code that fills rows has to keep this order.
    m_propertiesLV->setHeaderLabels({tr("ID"), tr("Type"), tr("Label"), tr("Attribute"), tr("Token"), tr("Default")});
    shaderAttribs->setTitle(tr("Parameter Attributes :"));
    m_typeLabel->setText(tr("Type:"));
    setEntries(ftype, {tr("int"), tr("float"), tr("string"), tr("point"), tr("vector"), tr("normal"), tr("color"), tr("texture"),
                       tr("environment")});
    // The order fixes the indexes: 0 is a token, 1 an attribute.
    setEntries(fclass, {tr("Token (in/out)"), tr("Attribute (out)")});
    m_labelLabel->setText(tr("Label:"));
    fnew->setText(tr("New"));
    fremove->setText(tr("Delete"));
    shaderAttribs_2->setTitle(tr("Shader Attributes :"));
    m_nameLabel->setText(tr("Name:"));
    m_tokenLabel->setText(tr("Token:"));
    m_defaultLabel->setText(tr("Default:"));
    m_scriptLabel->setText(tr("Script:"));
}
