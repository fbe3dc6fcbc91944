/*
 * Edits the parameters of a block on a private copy and writes them back when the dialog is
 * destroyed after being accepted. The tree shows the copy's outputs, currentRow names the row
 * whose attributes fill the fields, and applyAttributes carries the fields into that parameter.
 * Changes to the list go to copy->outputs first, and refreshList then brings rows, fields and
 * buttons into line. The busy flag mutes the tree's own signals during such updates. The originals
 * and copies lists pair the outputs by index, so that connections can be moved at the end.
 */
#include "tparameterdlg.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxnewparameterdlg.h"
#include "oxparameterattributesbox.h"
#include "parameterattributegroupbox.h"
#include "parameterattributerules.h"
#include "parameterlistviewitem.h"
#include "parameternamerules.h"
#include "shaderattributegroupbox.h"
#include "tblocklist.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QWidget* questionParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// Sets a flag for as long as it lives, also when an exception passes.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag(flag) { flag = true; }
    // Sets false rather than the earlier value, so two scopes on the same flag must not nest;
    // refreshList returns early while the flag is set.
    ~BusyScope() { flag = false; }

private:
    bool& flag;
};

// Finds the clone by the copySource link, so names may repeat or change; null when the source has
// no clone.
TShaderOutput* copyOf(const TShaderBlock* copy, const TShaderOutput* source)
{
    for (TShaderOutput* output : copy->outputs)
        if (output->copySource == source)
            return output;
    return nullptr;
}

// A null port gives false through the dynamic_cast, so a parameter without a copySource can be
// passed on unchecked.
bool feedsInputs(const TShaderInOutBase* port)
{
    const auto* output = dynamic_cast<const TShaderOutput*>(port);
    return output && !output->connectedInputs.isEmpty();
}

} // namespace

TParameterDlg::TParameterDlg(TParameterBlock* block, QWidget* parent)
    : VdShaderPropertiesDlg(parent), block(block), copy(static_cast<TParameterBlock*>(cloneShaderBlock(block, nullptr, false)))
{
    setWindowTitle(tr("Shader Builder : User Parameters"));
    m_attributes->setParameterBlock(copy);
    // The pairs are fixed before any edit. Later deletions, additions and moves change
    // copy->outputs but neither of these lists.
    for (TShaderOutput* output : qAsConst(block->outputs)) {
        originals.append(output);
        copies.append(copyOf(copy, output));
    }
    connect(m_propertiesLV, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { currentChanged(item); });
    connect(m_updateAttribs, &QPushButton::clicked, this, &TParameterDlg::doModify);
    connect(m_newProperty, &QPushButton::clicked, this, &TParameterDlg::doNew);
    connect(m_removeProperty, &QPushButton::clicked, this, &TParameterDlg::doDelete);
    connect(m_moveToTop, &QPushButton::clicked, this, &TParameterDlg::doMoveTop);
    connect(m_moveUp, &QPushButton::clicked, this, &TParameterDlg::doMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &TParameterDlg::doMoveDown);
    connect(m_moveToBottom, &QPushButton::clicked, this, &TParameterDlg::doMoveBottom);
    refreshList(nullptr, true);
}

// The commit happens here and depends on accepted alone. First each original hands its connections
// to its surviving copy or drops them, then the copy is cloned back over the block. Connections
// must move before that cloning, while the original outputs can still be matched with their
// copies.
TParameterDlg::~TParameterDlg()
{
    if (accepted) {
        for (int k = 0; k < originals.size(); ++k) {
            TShaderOutput* original = originals[k];
            // A deleted copy's address may have been reused: the copy must still come from the original.
            TShaderOutput* kept = copy->outputs.contains(copies[k]) && copies[k]->copySource == original ? copies[k] : nullptr;
            // A parameter whose type changed loses its connections, just as a deleted one does.
            if (kept && kept->type == original->type)
                original->moveConnectionsTo(kept);
            else
                original->disconnectAll();
        }
        cloneShaderBlock(copy, block, true);
        // The copy goes now; nothing may point at its ports.
        for (TShaderOutput* output : qAsConst(block->outputs))
            output->copySource = nullptr;
    }
    delete copy;
}

// Returns false without opening a dialog when the block is no parameter block. The edits reach the
// block as the local dialog is destroyed, which is after the result is read but before the caller
// goes on.
bool TParameterDlg::run(TShaderBlock* block, QWidget* parent)
{
    auto* parameters = dynamic_cast<TParameterBlock*>(block);
    if (!parameters)
        return false;
    TParameterDlg dialog(parameters, parent);
    dialog.exec();
    return dialog.modified();
}

// Searches child rows as well, so a map below its parameter is found; null when no row shows the
// parameter.
ParameterListViewItem* TParameterDlg::itemOf(const TShaderOutput* parameter) const
{
    for (QTreeWidgetItemIterator it(m_propertiesLV); *it; ++it) {
        auto* row = static_cast<ParameterListViewItem*>(*it);
        if (row->parameter == parameter)
            return row;
    }
    return nullptr;
}

TShaderOutput* TParameterDlg::currentParameter() const
{
    return currentRow ? currentRow->parameter : nullptr;
}

// Without a row, the tree's current item is used. With rebuild set, or when there is no item at
// all, the rows are recreated, so row pointers held by a caller are invalid afterwards. Otherwise
// the one row is refilled and becomes currentRow.
void TParameterDlg::refreshList(ParameterListViewItem* row, bool rebuild)
{
    if (busy)
        return;
    BusyScope scope(busy);
    ParameterListViewItem* shown = row ? row : static_cast<ParameterListViewItem*>(m_propertiesLV->currentItem());
    if (!shown || rebuild) {
        rebuildRows(shown ? shown->parameter : nullptr);
    } else {
        shown->fill();
        currentRow = shown;
    }
    TShaderOutput* parameter = currentParameter();
    m_attributes->propertyBox()->fillMapChoices(parameter, copy->outputs);
    if (currentRow) {
        // Selecting emits currentItemChanged; currentChanged ignores it because busy is still set.
        m_propertiesLV->setCurrentItem(currentRow);
        currentRow->setSelected(true);
        m_propertiesLV->scrollToItem(currentRow);
        m_updateAttribs->setEnabled(true);
        m_attributes->propertyBox()->loadFrom(parameter, false);
        m_attributes->shaderBox()->loadFrom(parameter, false);
    } else {
        m_updateAttribs->setEnabled(false);
        m_attributes->propertyBox()->clearFields();
        m_attributes->shaderBox()->clearFields();
    }
    updateButtons();
}

// Recreates the rows in the order of copy->outputs and sets currentRow to the row of shown, or to
// the first row if shown is gone, or to null in an empty list. Parameters are compared by address,
// since the old rows do not survive.
void TParameterDlg::rebuildRows(TShaderOutput* shown)
{
    QSet<const TShaderOutput*> closed;
    // Rows without children count as closed, so a parameter that has just gained a map stays
    // collapsed. On the first build the set is empty and each row with a map opens.
    for (QTreeWidgetItemIterator it(m_propertiesLV); *it; ++it)
        if (!(*it)->isExpanded() || (*it)->childCount() == 0)
            closed.insert(static_cast<ParameterListViewItem*>(*it)->parameter);
    // Deletes the rows, so currentRow has to be cleared with them.
    m_propertiesLV->clear();
    currentRow = nullptr;
    ParameterListViewItem* target = nullptr;
    QSet<const TShaderOutput*> placed;
    for (TShaderOutput* output : qAsConst(copy->outputs)) {
        // A map is shown below the parameter that it maps.
        if (placed.contains(output) || output->hasFlag(PortFlag::Mapped))
            continue;
        auto* row = new ParameterListViewItem(output);
        m_propertiesLV->addTopLevelItem(row);
        row->fill();
        placed.insert(output);
        if (output == shown)
            target = row;
        if (output->mappingMode == MappingMode::None || output->mapVariable.isEmpty())
            continue;
        if (TShaderOutput* map = copy->findOutput(output->mapVariable, true)) {
            auto* child = new ParameterListViewItem(map);
            row->addChild(child);
            child->fill();
            placed.insert(map);
            if (!closed.contains(output))
                row->setExpanded(true);
            if (map == shown)
                target = child;
        }
    }
    if (!target && m_propertiesLV->topLevelItemCount() > 0)
        target = static_cast<ParameterListViewItem*>(m_propertiesLV->topLevelItem(0));
    currentRow = target;
}

// Walks from the current parameter in direction step (1 or -1) past maps, as these have no place
// of their own in the list. With outputs A, AMap (mapped) and B, B current and step -1, index 1 is
// skipped and 0 is returned. The result is -1 when there is no parameter or no unmapped neighbour.
int TParameterDlg::nearestUnmapped(int step) const
{
    const TShaderOutput* parameter = currentParameter();
    if (!parameter)
        return -1;
    for (int k = copy->outputs.indexOf(const_cast<TShaderOutput*>(parameter)) + step; k >= 0 && k < copy->outputs.size();
         k += step)
        if (!copy->outputs[k]->hasFlag(PortFlag::Mapped))
            return k;
    return -1;
}

void TParameterDlg::updateButtons()
{
    TShaderOutput* parameter = currentParameter();
    const bool movable = parameter && !parameter->hasFlag(PortFlag::Mapped);
    m_moveUp->setEnabled(movable && nearestUnmapped(-1) >= 0);
    m_moveDown->setEnabled(movable && nearestUnmapped(1) >= 0);
    m_moveToBottom->setEnabled(movable && nearestUnmapped(1) >= 0);
    // Tests the plain index, unlike the other three, so a parameter with only maps before it can
    // still go to the top.
    m_moveToTop->setEnabled(movable && copy->outputs.indexOf(parameter) > 0);
    // Stays enabled with no parameter; doDelete then just rebuilds the list.
    m_removeProperty->setEnabled(!parameter || !isLockedParameter(parameter));
}

// Compares each field with the stored parameter instead of keeping a dirty flag, so an edit that
// is typed back counts as no change. A new attribute needs its comparison here, or its edits would
// be dropped without a question.
bool TParameterDlg::attributesModified() const
{
    const TShaderOutput* parameter = currentParameter();
    if (!parameter)
        return false;
    const ParameterAttributeGroupBox* property = m_attributes->propertyBox();
    const ShaderAttributeGroupBox* shader = m_attributes->shaderBox();
    const bool mappable = property->m_propertyMappableGroup->isChecked();
    const bool mustMap = property->m_propertyMustMap->isChecked();
    // An empty map name is compared as the text that the choice shows for no map.
    const QString mapVariable = parameter->mapVariable.isEmpty() ? QStringLiteral("<None>") : parameter->mapVariable;
    return m_attributes->getPropertyGroup() != parameter->group || m_attributes->getVariableName() != parameter->variable ||
           m_attributes->getPropertyLabel() != parameter->label || m_attributes->getPropertyName() != parameter->name ||
           m_attributes->getPropertyClass() != parameter->getPropertyClassName() ||
           m_attributes->getPropertyRange() != parameter->range || m_attributes->getPropertyValue() != parameter->values ||
           m_attributes->getDefaultValue() != parameter->defaultValue ||
           m_attributes->getStorageModifier() != storageModifierOf(parameter->flags) ||
           m_attributes->getShaderType() != parameter->getTypeDeclaration(false, false) ||
           property->m_propertyHidden->isChecked() != parameter->hasFlag(PortFlag::Hidden) ||
           shader->m_shaderDeferredDeclaration->isChecked() != parameter->hasFlag(PortFlag::Deferred) ||
           shader->m_shaderRenderTimeOnly->isChecked() != parameter->hasFlag(PortFlag::RenderTime) ||
           property->m_propertyDisplayPercentage->isChecked() != parameter->hasFlag(PortFlag::Percent) ||
           mappable != (parameter->mappingMode != MappingMode::None) || m_attributes->getMapChoice() != mapVariable ||
           (parameter->mappingMode == MappingMode::MustMap && !mustMap) ||
           (parameter->mappingMode == MappingMode::CanMap && mustMap);
}

// Returns false when the name is refused or the user declines a type change, in both cases before
// anything is altered. With no current parameter there is nothing to refuse, so the result is
// true.
bool TParameterDlg::applyAttributes()
{
    TShaderOutput* parameter = currentParameter();
    if (!parameter)
        return true;
    if (!validatePortName(copy, parameter, QStringLiteral("Variable Name"), m_attributes->getVariableName()))
        return false;
    // Connections may hang on the original rather than on its copy, so both are checked before
    // asking.
    if (m_attributes->getShaderType() != parameter->getTypeDeclaration(false, false) &&
        (feedsInputs(parameter) || feedsInputs(parameter->copySource))) {
        const QString question = tr("Changing the type of the \"%1\" parameter will disconnect all active connections. "
                                    "Would you like to continue?")
                                     .arg(parameter->name);
        if (OxMessageBox::information(questionParent(), QStringLiteral("Type Change"), question,
                                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        // Acts on the copy's links; those of the original are cut in the destructor when the types
        // differ, and so not before the dialog is accepted.
        parameter->disconnectAll();
    }
    isModified = true;
    m_attributes->applyToParameter(parameter, copy);
    return true;
}

bool TParameterDlg::askApplyChanges() const
{
    return OxMessageBox::information(questionParent(), QStringLiteral("Attributes Modified"),
                                     tr("One or more attributes have been modified.\nWould you like to apply these changes?"),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TParameterDlg::doModify()
{
    TShaderOutput* parameter = currentParameter();
    if (!parameter)
        return;
    // The old mapping is remembered because applyAttributes overwrites it in the parameter.
    const qint32 mappingMode = parameter->mappingMode;
    const QString mapVariable = parameter->mapVariable;
    applyAttributes();
    // A changed map moves rows, which only a rebuild places.
    refreshList(nullptr, mappingMode != parameter->mappingMode || mapVariable != parameter->mapVariable);
    // The row is looked up again, since the rebuild may have replaced it while the parameter's
    // address stayed the same.
    refreshList(itemOf(parameter), false);
}

void TParameterDlg::currentChanged(QTreeWidgetItem* item)
{
    if (busy || !item)
        return;
    // The tree has already moved on, but currentRow still names the row being left, so the checks
    // below concern that row's edits. If the user declines, refreshList loads the new row and the
    // edits are dropped.
    ParameterListViewItem* previous = currentRow;
    if (attributesModified() && askApplyChanges()) {
        TShaderOutput* parameter = currentParameter();
        if (!applyAttributes())
            return;
        updateItemAfterApply(previous, parameter);
    }
    refreshList(nullptr, false);
}

// Moves rows in place instead of rebuilding, so that the item just selected stays alive and
// refreshList can pick it up as the tree's current one.
void TParameterDlg::updateItemAfterApply(ParameterListViewItem* row, TShaderOutput* parameter)
{
    BusyScope scope(busy);
    row->fill();
    // A parameter that is no longer mapped gives up its child, which becomes a top-level row
    // directly below it.
    if (row->childCount() > 0 && parameter->mappingMode == MappingMode::None && !row->parent())
        m_propertiesLV->insertTopLevelItem(m_propertiesLV->indexOfTopLevelItem(row) + 1, row->takeChild(0));
    if (parameter->mappingMode == MappingMode::None || parameter->mapVariable.isEmpty())
        return;
    ParameterListViewItem* mapRow = itemOf(copy->findOutput(parameter->mapVariable, true));
    if (!mapRow || mapRow == row || mapRow->parent() == row)
        return;
    // The map row must be detached first: Qt does not add an item as a child while it still
    // belongs to a tree or a parent.
    if (QTreeWidgetItem* parent = mapRow->parent())
        parent->removeChild(mapRow);
    else
        m_propertiesLV->takeTopLevelItem(m_propertiesLV->indexOfTopLevelItem(mapRow));
    row->addChild(mapRow);
    row->setExpanded(true);
}

void TParameterDlg::doNew()
{
    OxNewParameterDlg dialog(currentParameter(), this, copy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OxParameterAttributesBox* fields = dialog.attributes();
    QString variable = fields->getVariableName();
    if (!validatePortName(copy, nullptr, QStringLiteral("Variable Name"), variable))
        return;
    // Makes a taken name unique by counting from 2: with Kd and Kd2 present, Kd is tried as Kd2
    // and ends as Kd3. The field gets the new name too, because applyToParameter works from the
    // fields.
    if (copy->findOutput(variable, true)) {
        const QString base = variable;
        for (int n = 2; copy->findOutput(variable, true); ++n)
            variable = base + QString::number(n);
        fields->setVariableName(variable);
    }
    // Float is just a start value; the fields are applied right after it.
    TShaderOutput* output = copy->addOutput(MappingMode::None, variable, RslType::Float, 0, QString());
    fields->applyToParameter(output, copy);
    isModified = true;
    // The rebuild creates the new parameter's row, which itemOf can then find and select.
    refreshList(nullptr, true);
    refreshList(itemOf(output), false);
}

void TParameterDlg::doDelete()
{
    if (TShaderOutput* parameter = currentParameter()) {
        if (OxMessageBox::information(questionParent(), QStringLiteral("Delete Property"),
                                      tr("Really delete the \"%1\" property?").arg(parameter->name),
                                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        {
            // Deleting the row makes the tree choose another current item. Without busy,
            // currentChanged would run with currentRow pointing at the deleted row. A map row
            // below it goes too, and the rebuild shows that map again.
            BusyScope scope(busy);
            delete currentRow;
            currentRow = nullptr;
        }
        // Its map would otherwise stay marked as a map that no parameter names, and be lost.
        copy->clearMapVariable(parameter);
        copy->removeOutput(parameter);
        isModified = true;
    }
    refreshList(nullptr, true);
}

// Needs a current parameter, as an index of -1 is invalid for move. The outputs in between shift
// by one: moving C to 0 in A, B, C gives C, A, B.
void TParameterDlg::moveCurrentTo(int index)
{
    const int at = copy->outputs.indexOf(currentParameter());
    copy->outputs.move(at, index);
    isModified = true;
}

void TParameterDlg::doMoveUp()
{
    const int other = nearestUnmapped(-1);
    if (other >= 0) {
        // Swaps the two and leaves maps between them where they are: A, AMap, B becomes B, AMap,
        // A.
        copy->outputs.swapItemsAt(copy->outputs.indexOf(currentParameter()), other);
        isModified = true;
    }
    refreshList(currentRow, true);
}

void TParameterDlg::doMoveDown()
{
    const int other = nearestUnmapped(1);
    if (other >= 0) {
        copy->outputs.swapItemsAt(copy->outputs.indexOf(currentParameter()), other);
        isModified = true;
    }
    refreshList(currentRow, true);
}

void TParameterDlg::doMoveTop()
{
    if (currentParameter() && copy->outputs.indexOf(currentParameter()) > 0)
        moveCurrentTo(0);
    refreshList(currentRow, true);
}

void TParameterDlg::doMoveBottom()
{
    if (currentParameter())
        moveCurrentTo(copy->outputs.size() - 1);
    refreshList(currentRow, true);
}

void TParameterDlg::doMustMap() {}

void TParameterDlg::shaderTypeChanged(QString typeText)
{
    // Keeps the property class in step with a type the user picks; while busy the fields are being
    // loaded and the class must not be overridden.
    if (!busy)
        m_attributes->setPropertyClass(propertyClassForType(typeText, m_attributes->getPropertyClass()));
}

// Applies pending edits without asking, unlike doReject. The flag is taken back on refusal, since
// the destructor would otherwise commit.
void TParameterDlg::doAccept()
{
    accepted = true;
    // A refused edit keeps the dialog open with the fields as they are.
    if (attributesModified() && !applyAttributes()) {
        accepted = false;
        return;
    }
    // Names the base class because this class's accept() leads back here.
    OxBasicDialog::accept();
}

void TParameterDlg::doReject()
{
    if (busy)
        return;
    if (attributesModified() && askApplyChanges()) {
        // Agreeing to apply commits the whole copy, including earlier moves and deletions,
        // although the dialog closes as rejected. Declining leaves accepted false, and the copy is
        // discarded with all its changes.
        accepted = true;
        if (!applyAttributes()) {
            accepted = false;
            return;
        }
    }
    OxBasicDialog::reject();
}

void TParameterDlg::accept()
{
    doAccept();
}

// Routes calls of reject() through doReject, so that pending edits are asked about there too.
void TParameterDlg::reject()
{
    doReject();
}
