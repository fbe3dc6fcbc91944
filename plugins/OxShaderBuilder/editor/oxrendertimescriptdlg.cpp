/*
 * Edits the ports and the script of a render-time block on a working copy, one port at a time.
 * m_currentItem is the row whose port fills the fields; refreshList is the one place that sets it,
 * rewriting or rebuilding the rows and then loading the fields. applyValues checks the fields and
 * writes them into the copy, and it runs before another row is shown, on Apply and on OK. The
 * destructor writes the copy back if m_accepted was set, so the block itself stays unchanged while
 * the dialog is open.
 */
#include "oxrendertimescriptdlg.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxquestions.h"
#include "parameternamerules.h"
#include "tmyftextedit.h"
#include "trendertimeblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTreeWidget>

namespace {

// The flags the fields decide: int, varying, uniform, output and required.
const quint32 kFieldFlags = 0x4701;
// Positions of the two entries in the class box: a token is at first an input, an attribute an
// output.
const int kTokenClass = 0;
const int kAttributeClass = 1;

QWidget* boxParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// A Yes/No question; true unless the answer is "No".
bool answeredYes(const QString& caption, const QString& text)
{
    return OxMessageBox::askChoice(QMessageBox::Information, boxParent(), caption, text, {QObject::tr("Yes"), QObject::tr("No")},
                                   0) != 1;
}

// Goes by the object's type, not by the OutputArgument flag, which an input may carry as well.
bool isOutput(const TShaderInOutBase* port)
{
    return dynamic_cast<const TShaderOutput*>(port) != nullptr;
}

// The type as the Type field names it: "int" for a percent-flagged float.
QString shownType(const TShaderInOutBase* port)
{
    return port->hasFlag(PortFlag::Percent) ? QStringLiteral("int") : QLatin1String(rslTypeName(port->type));
}

void selectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Sets the flag for the duration of a refresh, cleared on every way out.
struct BusyScope {
    explicit BusyScope(bool& flag) : flag(flag) { flag = true; }
    ~BusyScope() { flag = false; }
    bool& flag;
};

} // namespace

OxRenderTimeScriptDlg::OxRenderTimeScriptDlg(TRenderTimeBlock* block, QWidget* parent)
    : OxShaderRenderTimeDlg(parent), m_work(block)
{
    m_propertiesLV->setWhatsThis(tr("List of all inputs and outputs for the current script."));
    flabel->setWhatsThis(tr("Label of input as displayed in shader editor."));
    fclass->setWhatsThis(tr("Oxa Script type of the input."));
    ftype->setWhatsThis(tr("RSL type of the input/output."));
    fname->setWhatsThis(tr("RSL parameter name of the input."));
    fdefault->setWhatsThis(tr("RSL parameter default value of the property. Must match RSL type."));
    fscript->setWhatsThis(tr("Oxa Script code that is evaluated at shader rendertime."));
    fnew->setWhatsThis(tr("Creates a new property and copies initial values from current property."));
    fremove->setWhatsThis(tr("Removes current property."));
    setWindowTitle(tr("Shader Builder : RenderTime Script Editor"));
    // The pattern needs at least two letters or underscores and allows one space between two
    // words: "Kd" and "float Kd" match, "K" alone does not. The validator still lets an unfinished
    // text be typed.
    fname->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[A-Za-z_]+[\\dA-Za-z_]*[ ]{0,1}[A-Za-z_]+[\\dA-Za-z_]*$"), Qt::CaseSensitive), fname));
    fattribute->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_]+$"), Qt::CaseSensitive), fattribute));
    m_propertiesLV->clear();

    connect(fnew, &QPushButton::clicked, this, &OxRenderTimeScriptDlg::doNew);
    connect(fremove, &QPushButton::clicked, this, &OxRenderTimeScriptDlg::doDelete);
    connect(m_propertiesLV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { currentChanged(item); });
    // activated comes only from the user's choice, not from setCurrentIndex, which is why
    // loadFields calls showClass itself.
    connect(fclass, QOverload<int>::of(&QComboBox::activated), this, &OxRenderTimeScriptDlg::classChanged);
    fscript->m_block = m_work.copy();
    refreshList(nullptr, true);
}

OxRenderTimeScriptDlg::~OxRenderTimeScriptDlg()
{
    if (m_accepted)
        m_work.writeBack();
}

bool OxRenderTimeScriptDlg::run(TShaderBlock* block, QWidget* parent)
{
    auto* renderTime = dynamic_cast<TRenderTimeBlock*>(block);
    if (!renderTime)
        return false;
    OxRenderTimeScriptDlg dialog(renderTime, parent);
    // The result is read while the dialog still exists; its destructor then writes accepted edits
    // back, so the block is up to date when run returns.
    OxQuestions::execDialog(&dialog);
    return dialog.modified();
}

// Gives the port whose values are in the fields. While the selection is changing this is still the
// old port, although the tree already has a new current item.
TShaderInOutBase* OxRenderTimeScriptDlg::currentPort() const
{
    return m_currentItem ? m_currentItem->m_port : nullptr;
}

bool OxRenderTimeScriptDlg::attributeClassShown() const
{
    return fclass->currentIndex() == kAttributeClass;
}

// Inputs count from 1 and outputs go on from the number of inputs without adding 1: with 3 inputs,
// the inputs are 1 to 3 and the output at index 1 is 4.
int OxRenderTimeScriptDlg::portNumber(const TShaderInOutBase* port) const
{
    const TShaderBlock* block = m_work.copy();
    if (isOutput(port))
        return block->inputs.size() + block->outputs.indexOf(static_cast<TShaderOutput*>(const_cast<TShaderInOutBase*>(port)));
    return block->inputs.indexOf(static_cast<TShaderInput*>(const_cast<TShaderInOutBase*>(port))) + 1;
}

void OxRenderTimeScriptDlg::writeRow(TMyListViewItem* row) const
{
    const TShaderInOutBase* port = row->m_port;
    const QString type = port->hasFlag(PortFlag::Percent) ? QStringLiteral("int") : port->getTypeDeclaration(true, false);
    row->setText(0, QString::number(portNumber(port)));
    row->setText(1, type + (isOutput(port) ? tr(" Attribute (out)") : tr(" Token (in/out)")));
    row->setText(2, port->label);
    row->setText(3, port->getName());
    row->setText(4, port->getVariable());
    row->setText(5, port->getDefaultValue());
}

// Choosing the token class empties the three texts for good; going back to the attribute class
// enables the group but does not bring them back.
void OxRenderTimeScriptDlg::showClass(bool attribute)
{
    shaderAttribs_2->setEnabled(attribute);
    if (!attribute) {
        fattribute->clear();
        fname->clear();
        fdefault->clear();
    }
}

// Without a port the texts are emptied, the class becomes token, the type "float", and removing is
// disabled. The class must be selected before showClass runs at the end, since that works from the
// class shown.
void OxRenderTimeScriptDlg::loadFields(const TShaderInOutBase* port)
{
    fname->setText(port ? port->getVariable() : QString());
    fattribute->setText(port ? port->getName() : QString());
    flabel->setText(port ? port->label : QString());
    fdefault->setText(port ? port->getDefaultValue() : QString());
    const bool attribute = port && (isOutput(port) || port->hasFlag(PortFlag::OutputArgument));
    fclass->setCurrentIndex(attribute ? kAttributeClass : kTokenClass);
    selectText(ftype, port ? shownType(port) : QStringLiteral("float"));
    // The script belongs to the block and not to a port, so the same text is loaded whichever row
    // is current, and also when there is none.
    fscript->setPlainText(m_work.copy()->initializeCode);
    fremove->setEnabled(port != nullptr);
    showClass(attributeClassShown());
}

void OxRenderTimeScriptDlg::refreshList(TMyListViewItem* row, bool rebuild)
{
    // Changing rows can make the tree report a new current item; m_busy keeps that from starting a
    // second refresh or an apply question in the middle of this one.
    if (m_busy)
        return;
    BusyScope scope(m_busy);
    if (!row)
        row = static_cast<TMyListViewItem*>(m_propertiesLV->currentItem());
    if (!row || rebuild) {
        // The port is passed on, not the row, because it identifies the selection independently of
        // the rows being rebuilt.
        row = fillPortRows(m_propertiesLV, m_work.copy(), row ? row->m_port : nullptr,
                           [this](PortListRow* item) { writeRow(item); });
    } else {
        writeRow(row);
    }
    m_currentItem = row;
    if (row)
        showPortRow(m_propertiesLV, row);
    loadFields(currentPort());
}

// Compares the fields with the working copy, not with the block being edited. The type goes
// through shownType, so a percent-flagged float shown as "int" does not count as changed.
bool OxRenderTimeScriptDlg::valuesModified() const
{
    const TShaderInOutBase* port = currentPort();
    if (!port)
        return false;
    return fname->text() != port->getVariable() || fattribute->text() != port->getName() || flabel->text() != port->label ||
           fdefault->text() != port->getDefaultValue() || attributeClassShown() != isOutput(port) ||
           fscript->toPlainText() != m_work.copy()->initializeCode || ftype->currentText() != shownType(port);
}

// Asks before a new type drops the port's connections, and drops them; false when declined.
bool OxRenderTimeScriptDlg::confirmTypeChange(TShaderInOutBase* port)
{
    // A port without connections changes its type without a question.
    if (!m_work.isConnected(port))
        return true;
    const QString text = isOutput(port)
                             ? tr("Changing type of parameter \"%1\" will disconnect all active connections. Are you sure?")
                             : tr("Changing type of input \"%1\" will disconnect all active connections. Are you sure?");
    if (!answeredYes(tr("Type Change"), text.arg(port->getName())))
        return false;
    BlockWorkingCopy::disconnect(port);
    return true;
}

// Without an argument this applies the fields to the current port and may refuse; a port passed in
// is one doNew has just made, whose checks are already done. Each refusal comes before the first
// field is written, so a false result leaves the port's name, type and flags as they were.
bool OxRenderTimeScriptDlg::applyValues(TShaderInOutBase* given)
{
    TShaderBlock* block = m_work.copy();
    TShaderInOutBase* port = given ? given : currentPort();
    const bool attribute = attributeClassShown();
    bool replaced = false;
    if (port && !given) {
        // The attribute name and the token name are checked for the attribute class only, because
        // showClass empties both for a token.
        if (attribute && (!validatePortName(nullptr, port, QStringLiteral("Attribute Name"), fattribute->text()) ||
                          isDuplicateVariable(block, fname->text(), port, QStringLiteral("Token Name"), false)))
            return false;
        if (isDuplicateLabel(block, flabel->text(), port, QStringLiteral("Label"), false) ||
            isDuplicateLabel(block, flabel->text(), port, QStringLiteral("Label"), true))
            return false;
        // A change of side comes first and excludes the type question, so the user confirms the
        // loss of connections once even if both were changed.
        if (attribute != isOutput(port)) {
            if (!answeredYes(tr("Input/Output Change"), tr("Changing input/output type of parameter \"%1\" will disconnect "
                                                           "all active connections. Are you sure?")
                                                            .arg(port->getName())))
                return false;
            port = m_work.moveToOtherSide(port);
            // moveToOtherSide returns the port to use from here on; the row must point to it
            // before the list is rebuilt from m_currentItem.
            m_currentItem->m_port = port;
            replaced = true;
        } else if (ftype->currentText() != shownType(port) && !confirmTypeChange(port)) {
            return false;
        }
    }
    if (port) {
        m_modified = true;
        quint32 flags = port->flags & ~kFieldFlags;
        // "int" is stored as a float with the Percent flag, which shownType turns back into "int".
        // Any other type leaves Percent as the mask above left it.
        if (ftype->currentText() == QLatin1String("int")) {
            port->setTypeName(QStringLiteral("float"));
            flags |= PortFlag::Percent;
        } else {
            port->setTypeName(ftype->currentText());
        }
        port->name = fattribute->text();
        port->variable = fname->text();
        // An empty label takes the token name, so the variable "Kd" also gets the label "Kd".
        port->label = flabel->text().isEmpty() ? fname->text() : flabel->text();
        port->defaultValue = fdefault->text();
        if (attribute)
            flags |= PortFlag::OutputArgument;
        port->flags = flags;
    }
    // Outside the port branch, so the script is stored even when the block has no port to edit.
    block->initializeCode = fscript->toPlainText();
    // A moved port changes its number and its place among the ports, which rewriting a single row
    // would not show.
    if (replaced)
        refreshList(m_currentItem, true);
    return true;
}

void OxRenderTimeScriptDlg::doModify()
{
    applyValues();
    refreshList(m_currentItem, false);
}

// Only "Apply" gives true; any other result counts as discarding.
bool OxRenderTimeScriptDlg::askApply() const
{
    return OxMessageBox::askChoice(QMessageBox::Information, boxParent(), tr("Values Modified"), tr("Apply your changes?"),
                                   {tr("Apply"), tr("Discard")}, 0) == 0;
}

void OxRenderTimeScriptDlg::currentChanged(QTreeWidgetItem* item)
{
    if (m_busy)
        return;
    // An apply that moves a port to the other side rebuilds the list: rows are found again by their ports.
    const TShaderInOutBase* wanted = item ? static_cast<TMyListViewItem*>(item)->m_port : nullptr;
    // The fields still hold the old port's values here. If the user applies them and they are
    // refused, the method returns with m_currentItem unchanged, so the entries stay for
    // correction.
    if (valuesModified()) {
        if (askApply() && !applyValues())
            return;
        if (m_currentItem)
            refreshList(m_currentItem, false);
    }
    // Loads the fields of the row the user picked, looked up only now because the apply above may
    // have replaced the rows.
    refreshList(portRowOf(m_propertiesLV, wanted), false);
}

void OxRenderTimeScriptDlg::classChanged(int index)
{
    showClass(index == kAttributeClass);
}

// The new port starts from the values shown in the fields, which usually come from the current
// port. All checks are made before it is added, because applyValues does not check a port passed
// to it.
void OxRenderTimeScriptDlg::doNew()
{
    TShaderBlock* block = m_work.copy();
    const bool attribute = attributeClassShown();
    if (attribute && (!validatePortName(nullptr, nullptr, QStringLiteral("Attribute Name"), fattribute->text()) ||
                      isDuplicateVariable(block, fname->text(), nullptr, QStringLiteral("Token Name"), true)))
        return;
    if (isDuplicateLabel(block, flabel->text(), nullptr, QStringLiteral("Label"), false) ||
        isDuplicateLabel(block, flabel->text(), nullptr, QStringLiteral("Label"), true))
        return;
    // Float is only a start; applyValues then sets the type, class flags, variable and default
    // from the fields.
    TShaderInOutBase* port = attribute ? static_cast<TShaderInOutBase*>(block->addOutput(0, fattribute->text(), RslType::Float,
                                                                                         PortFlag::MacroVariable, QString()))
                                       : block->addInput(fattribute->text(), RslType::Float, PortFlag::MacroVariable);
    applyValues(port);
    m_modified = true;
    refreshList(nullptr, true);
    // The row exists only after the rebuild. Selecting it here, with m_busy cleared again, lets
    // currentChanged load the new port's fields.
    if (TMyListViewItem* row = portRowOf(m_propertiesLV, port))
        m_propertiesLV->setCurrentItem(row);
}

void OxRenderTimeScriptDlg::doDelete()
{
    if (TShaderInOutBase* port = currentPort()) {
        if (!answeredYes(tr("Delete Parameter"), tr("Really delete parameter \"%1\"?").arg(port->getName())))
            return;
        // The row must let go of the port before it is removed, since the refresh below reads the
        // port of the tree's current row.
        m_currentItem->m_port = nullptr;
        if (auto* output = dynamic_cast<TShaderOutput*>(port))
            m_work.removeOutput(output);
        else
            m_work.removeInput(static_cast<TShaderInput*>(port));
        m_modified = true;
    }
    refreshList(nullptr, true);
}

void OxRenderTimeScriptDlg::accept()
{
    doAccept();
}

void OxRenderTimeScriptDlg::reject()
{
    doReject();
}

// Ends through the base's accept and not through this class's own, which would call back into
// here.
void OxRenderTimeScriptDlg::doAccept()
{
    // A refused edit keeps the dialog open with its fields, not accepted.
    if (valuesModified() && !applyValues())
        return;
    m_accepted = true;
    OxBasicDialog::accept();
}

// Without changed fields, or on "Discard", m_accepted stays false and the destructor drops the
// whole working copy, including edits applied earlier. On "Apply" the dialog still ends as
// rejected, but m_accepted makes the destructor write the copy back; a refused edit keeps it open.
void OxRenderTimeScriptDlg::doReject()
{
    if (m_busy)
        return;
    // "Apply" brings every edit of the dialog to the block, as OK does.
    if (valuesModified() && askApply()) {
        if (!applyValues())
            return;
        m_accepted = true;
    }
    QDialog::reject();
}
