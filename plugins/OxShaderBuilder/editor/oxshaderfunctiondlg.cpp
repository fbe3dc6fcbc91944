#include "oxshaderfunctiondlg.h"

#include "oxdynamicdivider.h"
#include "tmyftextedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* rightAlignedFieldLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

template <class Widget> Widget* namedWidget(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void setComboEntries(QComboBox* box, const QStringList& entries)
{
    const int current = box->currentIndex();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(qMax(0, current));
}

} // namespace

OxShaderFunctionDlg::OxShaderFunctionDlg(QWidget* parent) : OxBasicDialog(parent, QString())
{
    setObjectName(QStringLiteral("OxShaderFunctionDlg"));
    setSizeGripEnabled(true);

    auto* upper = namedWidget(new QWidget, "layout7");
    auto* grid = new QGridLayout(upper);
    grid->setContentsMargins(0, 0, 0, 0);
    m_propertiesLV = namedWidget(new QTreeWidget(upper), "m_propertiesLV");
    m_propertiesLV->setRootIsDecorated(false);
    m_propertiesLV->setSortingEnabled(false);
    m_propertiesLV->setAllColumnsShowFocus(true);
    m_propertiesLV->header()->setStretchLastSection(true);
    m_propertiesLV->setMinimumHeight(100);
    grid->addWidget(m_propertiesLV, 0, 0, 1, 3);

    shaderAttribs = namedWidget(new QGroupBox(upper), "shaderAttribs");
    shaderAttribs->setMinimumSize(250, 150);
    auto* attributes = new QGridLayout(shaderAttribs);
    attributes->setContentsMargins(5, 5, 5, 5);
    attributes->setSpacing(5);
    attributes->setAlignment(Qt::AlignTop);
    m_typeLabel = rightAlignedFieldLabel(shaderAttribs, "m_typeLabel");
    fclass = namedWidget(new QComboBox(shaderAttribs), "fclass");
    ftype = namedWidget(new QComboBox(shaderAttribs), "ftype");
    m_variableLabel = rightAlignedFieldLabel(shaderAttribs, "m_variableLabel");
    fname = namedWidget(new QLineEdit(shaderAttribs), "fname");
    frequired = namedWidget(new QCheckBox(shaderAttribs), "frequired");
    m_nameLabel = rightAlignedFieldLabel(shaderAttribs, "m_nameLabel");
    fcaption = namedWidget(new QLineEdit(shaderAttribs), "fcaption");
    m_labelLabel = rightAlignedFieldLabel(shaderAttribs, "m_labelLabel");
    flabel = namedWidget(new QLineEdit(shaderAttribs), "flabel");
    m_defaultLabel = rightAlignedFieldLabel(shaderAttribs, "m_defaultLabel");
    fdefault = namedWidget(new QLineEdit(shaderAttribs), "fdefault");
    attributes->addWidget(m_typeLabel, 0, 0);
    attributes->addWidget(fclass, 0, 1);
    attributes->addWidget(ftype, 0, 2);
    attributes->addWidget(m_variableLabel, 1, 0);
    attributes->addWidget(fname, 1, 1);
    attributes->addWidget(frequired, 1, 2);
    attributes->addWidget(m_nameLabel, 2, 0);
    attributes->addWidget(fcaption, 2, 1);
    attributes->addWidget(m_labelLabel, 3, 0);
    attributes->addWidget(flabel, 3, 1);
    attributes->addWidget(m_defaultLabel, 4, 0);
    attributes->addWidget(fdefault, 4, 1, 1, 2);
    grid->addWidget(shaderAttribs, 1, 0, 7, 1);

    fnew = namedWidget(new QPushButton(upper), "fnew");
    fremove = namedWidget(new QPushButton(upper), "fremove");
    m_requiredFunctionLabel = namedWidget(new QLabel(upper), "m_requiredFunctionLabel");
    freqblocks = namedWidget(new QLineEdit(upper), "freqblocks");
    m_resultLabel = namedWidget(new QLabel(upper), "m_resultLabel");
    fresult = namedWidget(new QComboBox(upper), "fresult");
    grid->addWidget(fnew, 1, 1);
    grid->addWidget(fremove, 1, 2);
    grid->addWidget(m_requiredFunctionLabel, 4, 1, 1, 2);
    grid->addWidget(freqblocks, 5, 1, 1, 2);
    grid->addWidget(m_resultLabel, 6, 1, 1, 2);
    grid->addWidget(fresult, 7, 1, 1, 2);

    auto* lower = namedWidget(new QWidget, "codeLyt");
    auto* code = new QVBoxLayout(lower);
    code->setContentsMargins(5, 5, 5, 5);
    code->setSpacing(5);
    m_codeLabel = namedWidget(new QLabel(lower), "m_codeLabel");
    fcode = namedWidget(new TMyFTextEdit(lower), "fcode");
    fcode->setMinimumHeight(150);
    code->addWidget(m_codeLabel);
    code->addWidget(fcode);

    m_divider = new OxDynamicDivider(upper, lower, this, Qt::Horizontal, QStringLiteral("m_divider"));
    m_divider->setToggleOptions(true, true);
    m_divider->setResizeMode(0);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_divider);
    addLayout(layout, 0);

    connect(ftype, QOverload<int>::of(&QComboBox::activated), this, &OxShaderFunctionDlg::updateParameterWidgets);
    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(562, 575)));
}

OxShaderFunctionDlg::~OxShaderFunctionDlg() = default;

void OxShaderFunctionDlg::OxDialog_destroyed(QObject*)
{
    qWarning("OxShaderFunctionDlg::OxDialog_destroyed(QObject*): Not implemented yet");
}

void OxShaderFunctionDlg::updateParameterWidgets(int)
{
    qWarning("OxShaderFunctionDlg::updateParameterWidgets(int): Not implemented yet");
}

void OxShaderFunctionDlg::languageChange()
{
    setWindowTitle(tr("Shader Builder : Function Block Editor"));
    m_propertiesLV->setHeaderLabels({tr("ID"), tr("Required"), tr("Type"), tr("Var"), tr("Name"), tr("Label"), tr("Default")});
    shaderAttribs->setTitle(tr("Parameter Attributes :"));
    m_typeLabel->setText(tr("Type:"));
    setComboEntries(fclass, {tr("default"), tr("output")});
    setComboEntries(ftype, {tr("float"), tr("string"), tr("point"), tr("vector"), tr("normal"), tr("color"), tr("texture"),
                            tr("environment")});
    m_variableLabel->setText(tr("Variable:"));
    frequired->setText(tr("Required"));
    m_nameLabel->setText(tr("Name:"));
    m_labelLabel->setText(tr("Label:"));
    m_defaultLabel->setText(tr("Default:"));
    fnew->setText(tr("New"));
    fremove->setText(tr("Delete"));
    m_requiredFunctionLabel->setText(tr("Required Function Blocks:"));
    m_resultLabel->setText(tr("Function Result:"));
    setComboEntries(fresult, {tr("float"), tr("string"), tr("texture"), tr("point"), tr("vector"), tr("normal"), tr("color"),
                              tr("variant"), tr("void")});
    m_codeLabel->setText(tr("Code:"));
}
