// Validation of the property creation dialog's fields, and the properties
// (or empty morphs) it makes from them for the creation nodes.
#include "oxcreatepropertydlg.h"

#include "oxboolbutton.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxcolorwgt.h"
#include "oxenumproperty.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oximagemenu.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxintslider.h"
#include "oxmessagebox.h"
#include "oxmodifierproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxskeletonproperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace {

// Only marked for translation here. warn() looks it up through tr() when a message is shown, so
// the translation in force at that moment applies.
const char* const kCaption = QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Create Property");

// Appends the problems of a value range; true when there were none. With
// `obeyLimits` off only the order of the limits counts.
template <class Number>
bool checkLimits(QString& message, Number value, Number defaultValue, Number min, Number max, bool obeyLimits)
{
    // The length before the checks tells afterwards whether one of them added a line, so no
    // separate flag is kept. Appending anything unconditionally in between would turn a good range
    // into a failure.
    const int before = message.size();
    // Both ends count as inside: with min 0 and max 1, the numbers 0 and 1 pass and 2 does not.
    // With reversed limits, say min 10 and max 0, each number is below 10 or above 0, so with
    // `obeyLimits` on all three problems are reported together.
    const auto outside = [min, max](Number number) { return number < min || number > max; };
    if (max < min)
        message += OxCreatePropertyDlg::tr("   - Min is greater than Max\n");
    if (obeyLimits && outside(value))
        message += OxCreatePropertyDlg::tr("   - Value is not within limits\n");
    if (obeyLimits && outside(defaultValue))
        message += OxCreatePropertyDlg::tr("   - Default Value is not within limits\n");
    return message.size() == before;
}

} // namespace

// With m_createOnAccept off, the button checks the fields and closes the dialog, and no property
// is made from here.
void OxCreatePropertyDlg::acceptButtonClicked()
{
    if (m_createOnAccept)
        createProperties();
    else
        validate();
}

// Gathers the problems into one message instead of stopping at the first. Success has a side
// effect: accept() ends the dialog, so this is no plain query to call at will.
bool OxCreatePropertyDlg::validate()
{
    QString message = tr("Could not create properties for the following reasons:\n");
    bool passed = true;
    if (getCreationNodes().isEmpty()) {
        message += tr("   - No nodes have been specified\n");
        passed = false;
    }
    // The check stands left of && on purpose: the other way round, an earlier failure would skip
    // it and its lines would be absent from the message.
    passed = checkNameAndLabel(message) && passed;
    const int type = currentType();
    if (type == FloatType)
        passed = checkFloatLimits(message) && passed;
    else if (type == IntType)
        passed = checkIntLimits(message) && passed;
    else if (type == EnumType && m_enumValue->getNumValues() < 1)
        passed = false;
    if (!passed) {
        warn(message);
        return false;
    }
    accept();
    return true;
}

// Trimming serves the test only: a name of blanks fails, while the text itself is later stored as
// typed.
bool OxCreatePropertyDlg::checkNameAndLabel(QString& message) const
{
    bool passed = true;
    if (m_name->text().trimmed().isEmpty()) {
        message += tr("   - Name cannot be empty\n");
        passed = false;
    }
    if (m_label->text().trimmed().isEmpty()) {
        message += tr("   - Label cannot be empty\n");
        passed = false;
    }
    return passed;
}

bool OxCreatePropertyDlg::checkFloatLimits(QString& message) const
{
    // checkLimits deduces one type from all four numbers, so these sliders must return the same
    // type or the call does not compile.
    return checkLimits(message, m_floatValue->getValue(), m_floatDefault->getValue(), m_floatMin->getValue(),
                       m_floatMax->getValue(), m_obeyLimits->isChecked());
}

bool OxCreatePropertyDlg::checkIntLimits(QString& message) const
{
    return checkLimits(message, m_intValue->getValue(), m_intDefault->getValue(), m_intMin->getValue(), m_intMax->getValue(),
                       m_obeyLimits->isChecked());
}

// Makes a new property for each node, since a property handed to one node cannot be shared with
// the next: three nodes give three properties with the same settings. A node that refuses its
// property causes a warning, and the loop goes on.
void OxCreatePropertyDlg::createProperties()
{
    if (!validate())
        return;
    for (OxNode* node : getCreationNodes()) {
        OxElement* owner = nullptr;
        // Holds the property until a node or a morph has taken it over, so a refused one is
        // deleted at the end of the round.
        std::unique_ptr<OxProperty> property(createProperty(&owner));
        if (auto* morph = qobject_cast<OxMorph*>(owner)) {
            // The value channel belongs to the morph and goes with it.
            property.release();
            // From here the morph is the thing to own: if the node's object refuses it, it is
            // deleted together with its value channel.
            std::unique_ptr<OxMorph> made(morph);
            if (addModifierToNode(morph, node))
                made.release();
        } else if (property && addPropertyToNode(property.get(), node)) {
            property.release();
        }
    }
}

// Returns a property set up from the fields, or null for a type newProperty does not know. When
// *owner comes back set, the property is part of that morph and must not be deleted by itself;
// otherwise it belongs to the caller.
OxProperty* OxCreatePropertyDlg::createProperty(OxElement** owner)
{
    // Cleared first, so the caller can tell a free property from a morph's channel whatever the
    // variable held before.
    if (owner)
        *owner = nullptr;
    OxProperty* property = newProperty(owner);
    if (property)
        applyBaseAttributes(property);
    return property;
}

OxProperty* OxCreatePropertyDlg::newProperty(OxElement** owner) const
{
    switch (currentType()) {
    case FloatType: {
        OxFloatProperty* property = nullptr;
        // A morph no caller could take would be lost: without an owner the property stands alone.
        if (m_createAsMorph->isChecked() && owner) {
            auto* morph = new OxMorph;
            morph->setName(m_name->text());
            *owner = morph;
            // The morph's own channel takes the place of a new property, and the settings below go
            // straight into it.
            property = morph->getValueChannel();
        } else {
            property = new OxFloatProperty;
        }
        applyFloatSettings(property);
        return property;
    }
    case IntType: {
        auto* property = new OxIntProperty;
        property->setValue(m_intValue->getValue());
        property->setDefaultValue(m_intDefault->getValue());
        property->setMinMax(m_intMin->getValue(), m_intMax->getValue());
        property->setSensitivity(m_intSensitivity->getValue());
        // Clamping is set last, once value, default and limits are in place.
        property->setIsClamped(m_obeyLimits->isChecked());
        return property;
    }
    case BoolType: {
        auto* property = new OxBoolProperty;
        property->setBoolValue(m_boolValue->isChecked());
        property->setDefaultValue(m_boolDefault->isChecked() ? 1 : 0);
        return property;
    }
    case ColorType: {
        auto* property = new OxColorProperty;
        property->setColorValue(m_color->getValue());
        // The default goes in as the packed number from rgba(), unlike the value above, which is
        // passed as a colour.
        property->setDefaultValue(m_defaultColor->getValue().rgba());
        return property;
    }
    case EnumType: {
        auto* property = new OxEnumProperty;
        // The items go in before the value and the default, which are indexes into them.
        // enumItems() leaves the placeholder row out.
        for (const QString& item : enumItems())
            property->addItem(item, -1);
        property->setValue(m_enumValue->getIndex());
        property->setDefaultValue(m_enumDefault->getIndex());
        return property;
    }
    case ImageType: {
        auto* property = new OxImageProperty;
        property->setValue(m_image->currentImage());
        return property;
    }
    case NodeType:
    case SkeletonType: {
        // Both arms meet in OxNodeProperty*, which works because a skeleton property is also a
        // node property; the calls below serve both.
        OxNodeProperty* property = currentType() == NodeType ? new OxNodeProperty : new OxSkeletonProperty;
        property->setValue(m_node->getCurrent());
        property->setDefaultValue(m_defaultNode->getCurrent());
        return property;
    }
    case NumericNodeType: {
        auto* property = new OxNumericNodeProperty;
        property->setNode(m_numericNode->getCurrent());
        property->setMustHaveNode(m_requiresNode->isChecked());
        // A numeric node property is also a float property, so it takes its numbers from the float
        // fields.
        applyFloatSettings(property);
        return property;
    }
    default:
        return nullptr;
    }
}

void OxCreatePropertyDlg::applyFloatSettings(OxFloatProperty* property) const
{
    property->setValue(m_floatValue->getValue());
    property->setDefaultValue(m_floatDefault->getValue());
    // One pair: setMin and setMax alone would each move the other limit.
    property->setMinMax(m_floatMin->getValue(), m_floatMax->getValue());
    property->setSensitivity(m_floatSensitivity->getValue());
    property->setDisplayAsPercent(m_displayAsPercent->isChecked());
    property->setIsClamped(m_obeyLimits->isChecked());
}

// Sets what the property types have in common, after newProperty has filled in the part that
// depends on the type.
void OxCreatePropertyDlg::applyBaseAttributes(OxProperty* property) const
{
    // A morph's value channel keeps its own name: the morph carries the typed one.
    if (!isModifierProperty(property))
        property->setName(m_name->text());
    property->setPath(m_path->text());
    property->setLabel(m_label->text());
    property->setHidden(m_hidden->isChecked());
    property->lock(m_locked->isChecked());
    property->setCanAnimate(m_canAnimate->isChecked());
    property->setIsUserProperty(true);
}

// Returns true when the node's object has taken the morph; on false the morph still belongs to the
// caller.
bool OxCreatePropertyDlg::addModifierToNode(OxMorph* morph, OxNode* node)
{
    // A node without an object gets an empty one first, because modifiers hang on the object and
    // not on the node.
    OxObject* object = node->getObject();
    if (!object) {
        object = new OxObject;
        node->setObject(object);
    }
    // A disabled box keeps its tick, so the tick counts only while the box is enabled, that is,
    // while creating as a morph is chosen.
    const bool afterJoint = m_createAfterJoint->isEnabled() && m_createAfterJoint->isChecked();
    // addModifier gives the new position, negative when it took nothing.
    if (object->addModifier(morph, afterJoint ? -1 : 0) >= 0)
        return true;
    warn(tr("Unable to add modifier to %1 node").arg(node->objectName()));
    return false;
}

// As with addModifierToNode, false leaves the property with the caller, after a warning that names
// the node.
bool OxCreatePropertyDlg::addPropertyToNode(OxProperty* property, OxNode* node)
{
    if (node->addProperty(property) == OxElement::PropertyAdded)
        return true;
    warn(tr("Unable to add property to %1 node").arg(node->objectName()));
    return false;
}

void OxCreatePropertyDlg::warn(const QString& text)
{
    OxMessageBox::askChoice(QMessageBox::Warning, this, tr(kCaption), text, {tr("Ok")}, 0, 0);
}
