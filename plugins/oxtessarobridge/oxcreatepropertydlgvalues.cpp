// The values the fields of the property creation dialog start from, and the
// snapshot of them that Cancel restores.
#include "oxcreatepropertydlg.h"

#include "oxboolbutton.h"
#include "oxcolorwgt.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oximagemenu.h"
#include "oxintslider.h"
#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxtexture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

// Puts the fields back to their starting values and ends by recording them, so a cancel with no
// later snapshot returns to exactly this state. The path and the morph check box are not reset
// here; whatever they hold goes into the snapshot.
void OxCreatePropertyDlg::initValues()
{
    setEnumItems({});
    m_color->setValue(Qt::black);
    m_defaultColor->setValue(Qt::black);
    m_boolValue->setState(0);
    m_boolDefault->setState(0);
    for (OxNodeMenu* menu : {m_node, m_defaultNode, m_numericNode})
        menu->selectNode(nullptr);
    m_requiresNode->setState(0);
    m_obeyLimits->setState(1);
    m_floatMin->setValue(-1.0f);
    m_floatMax->setValue(1.0f);
    m_floatSensitivity->setValue(0.04f);
    m_floatValue->setValue(0.0f);
    m_floatDefault->setValue(0.0f);
    m_displayAsPercent->setState(1);
    m_intMin->setValue(-1);
    m_intMax->setValue(1);
    m_intSensitivity->setValue(1);
    m_intValue->setValue(0);
    m_intDefault->setValue(0);
    m_image->selectImage(nullptr);
    m_hidden->setState(0);
    m_locked->setState(0);
    m_canAnimate->setState(1);
    // A preset name or label survives one reset.
    if (m_defaultNameGiven)
        m_defaultNameGiven = false;
    else
        m_name->clear();
    // The flag is used up by the reset that honours it: the first call keeps the preset label, the
    // second clears it.
    if (m_defaultLabelGiven)
        m_defaultLabelGiven = false;
    else
        m_label->clear();
    // Has to come last, because the snapshot is read back from the widgets set above.
    takeSnapshot();
}

void OxCreatePropertyDlg::saveCurrentValues()
{
    // While m_resetValuesOnShow is set, resetValues() restores nothing, so no snapshot is needed
    // here.
    if (!m_resetValuesOnShow)
        takeSnapshot();
}

QList<OxBoolButton*> OxCreatePropertyDlg::snapshotToggles() const
{
    // The order ties takeSnapshot() to resetValues(): states are saved and restored by position
    // alone, so index 3 is m_obeyLimits in both. A new toggle added here is covered by both
    // methods.
    return {m_hidden, m_locked, m_canAnimate, m_obeyLimits, m_displayAsPercent, m_boolValue, m_boolDefault, m_requiresNode};
}

QList<OxFloatSlider*> OxCreatePropertyDlg::floatSliders() const
{
    // Saved and restored by position, like the toggles; index 2 is the minimum.
    return {m_floatValue, m_floatDefault, m_floatMin, m_floatMax, m_floatSensitivity};
}

QList<OxIntSlider*> OxCreatePropertyDlg::intSliders() const
{
    return {m_intValue, m_intDefault, m_intMin, m_intMax, m_intSensitivity};
}

void OxCreatePropertyDlg::takeSnapshot()
{
    // Filled as a local and assigned in one step at the end, so m_snapshot never mixes old and new
    // fields.
    Snapshot snapshot;
    snapshot.path = m_path->text();
    snapshot.name = m_name->text();
    snapshot.label = m_label->text();
    for (const OxBoolButton* toggle : snapshotToggles())
        snapshot.toggles << toggle->getState();
    snapshot.createAsMorph = m_createAsMorph->isChecked();
    for (const OxFloatSlider* slider : floatSliders())
        snapshot.floats << slider->getValue();
    for (const OxIntSlider* slider : intSliders())
        snapshot.ints << slider->getValue();
    snapshot.enumItems = enumItems();
    // Without items there is no index worth keeping; resetValues() makes the same test before it
    // uses the two indexes.
    if (!snapshot.enumItems.isEmpty()) {
        snapshot.enumValue = m_enumValue->getIndex();
        snapshot.enumDefault = m_enumDefault->getIndex();
    }
    snapshot.color = m_color->getValue();
    snapshot.defaultColor = m_defaultColor->getValue();
    snapshot.image = m_image->currentImage();
    snapshot.node = m_node->getCurrent();
    snapshot.defaultNode = m_defaultNode->getCurrent();
    snapshot.numericNode = m_numericNode->getCurrent();
    m_snapshot = snapshot;
}

void OxCreatePropertyDlg::resetValues()
{
    // Restores the last snapshot, unless the dialog starts afresh on each show; then the fields
    // are left alone and only the rejection below happens.
    if (!m_resetValuesOnShow) {
        const Snapshot& saved = m_snapshot;
        m_path->setText(saved.path);
        m_name->setText(saved.name);
        m_label->setText(saved.label);
        const QList<OxBoolButton*> toggles = snapshotToggles();
        // value(i) gives a default value for a position the snapshot does not have, so a snapshot
        // that was never filled cannot cause an out-of-range read.
        for (int i = 0; i < toggles.size(); ++i)
            toggles[i]->setState(saved.toggles.value(i));
        m_createAsMorph->setChecked(saved.createAsMorph);
        const QList<OxFloatSlider*> floats = floatSliders();
        for (int i = 0; i < floats.size(); ++i)
            floats[i]->setValue(saved.floats.value(i));
        const QList<OxIntSlider*> ints = intSliders();
        for (int i = 0; i < ints.size(); ++i)
            ints[i]->setValue(saved.ints.value(i));
        m_color->setValue(saved.color);
        m_defaultColor->setValue(saved.defaultColor);
        // The items must be back before the indexes, which are positions in this list.
        setEnumItems(saved.enumItems);
        if (!saved.enumItems.isEmpty()) {
            m_enumValue->setIndex(saved.enumValue);
            m_enumDefault->setIndex(saved.enumDefault);
        }
        // Guarded: a texture or node removed since the showing comes back as none.
        m_image->selectImage(saved.image);
        m_node->selectNode(saved.node);
        m_defaultNode->selectNode(saved.defaultNode);
        m_numericNode->selectNode(saved.numericNode);
    }
    // Reached in both cases, after any restoring is done.
    reject();
}
