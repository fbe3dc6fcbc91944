/*
 * Gathers the export morphs found on a figure's bones into one item per name and works out which
 * property drives it. build walks the bones' modifiers, controllingProperty chooses the driver and
 * add merges bones that carry a morph of the same name. The property chosen for the first such
 * bone stays, except where controllingProperty swaps in the skeleton's dial.
 */
#include "lufigmorphlist.h"

#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxskeleton.h"

LuFigMorphListItem* LuFigMorphList::at(int index) const
{
    return index >= 0 && index < count() ? items[size_t(index)].get() : nullptr;
}

LuFigMorphListItem* LuFigMorphList::findByName(const QString& name) const
{
    for (const auto& item : items)
        if (item->name == name)
            return item.get();
    return nullptr;
}

QString LuFigMorphList::nameAt(int index) const
{
    const LuFigMorphListItem* item = at(index);
    return item ? item->name : QStringLiteral("<unknown>");
}

void LuFigMorphList::getNames(QStringList& names) const
{
    for (const auto& item : items)
        names.append(item->name);
}

void LuFigMorphList::add(const QString& morphName, const QString& nodeName, OxProperty* property)
{
    if (LuFigMorphListItem* item = findByName(morphName)) {
        item->addNodeName(nodeName);
        return;
    }
    auto item = std::make_unique<LuFigMorphListItem>(morphName, property);
    item->addNodeName(nodeName);
    items.push_back(std::move(item));
}

void LuFigMorphList::build(const QList<OxBone*>& bones, const QList<OxMorph*>& exportMorphs)
{
    for (const OxBone* bone : bones) {
        const OxObject* object = bone->getObject();
        if (!object)
            continue;
        for (QListIterator<OxModifier*> it = object->modifierIterator(); it.hasNext();) {
            auto* morph = qobject_cast<OxMorph*>(it.next());
            // controllingProperty reads the controllers of the value channel without a check, so
            // morphs without a channel must be left out here.
            if (!morph || !exportMorphs.contains(morph) || !morph->getValueChannel())
                continue;
            add(morph->objectName(), bone->objectName(), controllingProperty(bone, morph));
        }
    }
}

// The value channel carries no flag that tells a figure-wide dial from a
// local one, so every morph looks for a dial on its skeleton first.
OxProperty* LuFigMorphList::controllingProperty(const OxBone* bone, const OxMorph* morph)
{
    const QString name = morph->objectName();
    OxFloatProperty* channel = morph->getValueChannel();
    const OxSkeleton* skeleton = bone->getSkeleton();
    if (OxProperty* dial = skeleton ? skeleton->findProperty(name) : nullptr) {
        // An item found here comes from an earlier add, as the add for this bone runs after this
        // call returns. For the two prefixes its property is replaced by the dial.
        LuFigMorphListItem* item = findByName(name);
        const QString prefix = name.left(6);
        if (item && item->property != dial && (prefix == QLatin1String("PBMCC_") || prefix == QLatin1String("PBMCD_")))
            item->property = dial;
        return dial;
    }
    const QList<OxPropertyController*>& controllers = channel->controllerList();
    for (int i = 0; i < controllers.size(); ++i) {
        const auto* link = qobject_cast<const OxERCLink*>(controllers[i]);
        const auto* driver = link ? qobject_cast<OxFloatProperty*>(link->getProperty()) : nullptr;
        if (!driver)
            continue;
        const OxElement* owner = driver->getOwner();
        // A bone's property as the first controller's driver gives null, which marks the morph as
        // driven by a bone; from the second controller on, such a driver is passed over.
        if (i == 0 && qobject_cast<const OxBone*>(owner))
            return nullptr;
        if (const auto* modifier = qobject_cast<const OxModifier*>(owner))
            if (modifier->objectName() == name)
                return const_cast<OxFloatProperty*>(driver);
    }
    // With no dial and no matching driver, the morph's own value channel stands for it.
    return channel;
}
