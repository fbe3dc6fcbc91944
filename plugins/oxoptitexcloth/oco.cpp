/*
 * Gives a garment node its cloth data, found or created on first need, and keeps the state around
 * it: the auto-rig switch, the style categories, and the shapes filed by style descriptor. Styles
 * run both ways: a category's signal selects the filed shape, and refreshCurrentStyle reads the
 * shown shape back into the categories. Loading is spread over loadSection, setPointer and
 * postLoadFile, and sections that belong to the node data are passed on to it.
 */
#include "oco.h"

#include "optclothlookups.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothshape.h"
#include "optdrapedriver.h"
#include "optgarmenttab.h"
#include "optstylecategory.h"
#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxscene.h"

OCO::OCO() = default;

OptClothNodeData* OCO::getNodeData() const
{
    return m_nodeData;
}

OptClothNodeData* OCO::ensureNodeData()
{
    if (m_nodeData)
        return m_nodeData;
    m_nodeData = OptClothNodeData::find(this);
    if (!m_nodeData) {
        m_nodeData = new OptClothNodeData;
        OptClothNodeData::attach(m_nodeData, this);
    }
    return m_nodeData;
}

// While loading, the node's own properties (its collision list among them)
// are still to come: the data is only added, and follows the node once loaded.
OptClothNodeData* OCO::loadingNodeData()
{
    if (!m_nodeData)
        m_nodeData = OptClothNodeData::find(this);
    if (!m_nodeData) {
        m_nodeData = new OptClothNodeData;
        addDataItem(m_nodeData);
    }
    return m_nodeData;
}

OptClothMesh* OCO::clothMesh() const
{
    OxObject* object = getObject();
    // A current shape of another class gives null through the cast, so the callers treat it like a
    // node without an object.
    const auto* shape = object ? qobject_cast<OptClothShape*>(object->getCurrentShape()) : nullptr;
    return shape ? shape->getClothMesh() : nullptr;
}

void OCO::setDrapeGeometry(bool show)
{
    if (OptClothMesh* mesh = clothMesh())
        mesh->setDrapeGeometry(show, false);
}

bool OCO::isDrapeGeometryShown() const
{
    const OptClothMesh* mesh = clothMesh();
    return mesh && mesh->isDrapeGeometryShown();
}

void OCO::captureAutoRigState()
{
    OxModifier* rig = getObject() ? getObject()->findModifier(QStringLiteral("OxAutoRiggerModifier")) : nullptr;
    OxProperty* property = rig ? rig->findProperty(QStringLiteral("OxAutoRiggerEnabledProperty")) : nullptr;
    // The class name is checked before the static_cast, so a property of another type counts as
    // none.
    auto* enabled = property && property->inherits("OxBoolProperty") ? static_cast<OxBoolProperty*>(property) : nullptr;
    if (!enabled)
        return;
    // Property and value are kept together: updateAutoRigForFrame overwrites the property during
    // playback, and only the saved value then tells what to go back to.
    m_autoRigEnabled = enabled;
    m_savedAutoRigEnabled = enabled->getBoolValue();
}

void OCO::restoreAutoRigState()
{
    if (!m_autoRigEnabled)
        return;
    if (m_autoRigEnabled->getBoolValue() != m_savedAutoRigEnabled)
        m_autoRigEnabled->setBoolValue(m_savedAutoRigEnabled);
    // With the property forgotten, a second restore does nothing and updateAutoRigForFrame stays
    // idle until the next capture.
    m_autoRigEnabled = nullptr;
}

void OCO::updateAutoRigForFrame(int frame)
{
    if (!oxScene || !oxScene->isPlaying() || !m_nodeData || !m_autoRigEnabled)
        return;
    // With a saved value of true, a cached frame gives false and the next uncached one true again;
    // with a saved value of false both give false.
    const bool wanted = m_nodeData->hasCachedFrame(frame) ? false : m_savedAutoRigEnabled;
    if (m_autoRigEnabled->getBoolValue() != wanted)
        m_autoRigEnabled->setBoolValue(wanted);
}

OptStyleCategory* OCO::getStyleCategory(int index) const
{
    // QList::value answers an index out of range with a null pointer.
    return m_styleCategories.value(index);
}

void OCO::insertStyleCategory(int index, OptStyleCategory* category)
{
    if (!category)
        return;
    category->setParent(this);
    takeStyleCategory(index, category);
}

void OCO::takeStyleCategory(int index, OptStyleCategory* category)
{
    // The index is clamped to the list: with three categories, -1 inserts at 0 and 9 inserts at 3,
    // which appends.
    m_styleCategories.insert(qBound(0, index, m_styleCategories.size()), category);
    // The unique connection keeps a category that is taken twice from switching the shape twice
    // per signal.
    connect(category, &OptStyleCategory::currentStyleChanged, this, &OCO::changeToCurrentStyle, Qt::UniqueConnection);
}

void OCO::setStyleShape(const QString& descriptor, OxShape* shape)
{
    // A shape already filed under this descriptor is replaced. The map holds plain pointers and
    // does not own the shapes.
    m_styleShapes.insert(descriptor, shape);
}

QString OCO::currentStyleDescriptor() const
{
    QString descriptor;
    for (const OptStyleCategory* category : m_styleCategories)
        if (category && category->getNumStyles() > 0)
            descriptor = QStringLiteral("%1::%2").arg(descriptor, category->getCurrentStyle());
    return descriptor;
}

void OCO::changeToCurrentStyle()
{
    const auto found = m_styleShapes.constFind(currentStyleDescriptor());
    OxObject* object = getObject();
    if (found == m_styleShapes.cend() || !object || !object->getGeometryControl())
        return;
    // The geometry control takes a shape index, so the filed pointer is searched for among the
    // object's shapes. A shape that is not among them changes nothing.
    for (int i = 0; i < object->getNumShapes(); ++i)
        if (object->getShape(i) == found.value()) {
            object->getGeometryControl()->setValue(i);
            return;
        }
}

QString OCO::shownStyleDescriptor() const
{
    const OxObject* object = getObject();
    const OxShape* shown = object ? object->getCurrentShape() : nullptr;
    if (!shown || !shown->inherits("OptClothShape"))
        return QString();
    QString descriptor;
    for (auto entry = m_styleShapes.cbegin(); entry != m_styleShapes.cend(); ++entry)
        if (entry.value() == shown)
            descriptor = entry.key();
    return descriptor;
}

void OCO::refreshCurrentStyle()
{
    const QString shown = shownStyleDescriptor();
    if (shown.isEmpty() || shown == currentStyleDescriptor())
        return;
    // Skipping empty parts drops the one before the leading separator: "::A::B" becomes A and B,
    // which are compared with categories 0 and 1.
    const QStringList parts = shown.split(QStringLiteral("::"), Qt::SkipEmptyParts);
    bool matched = false;
    for (int i = 0; i < parts.size() && i < m_styleCategories.size(); ++i) {
        OptStyleCategory* category = m_styleCategories.at(i);
        for (int style = 0; category && style < category->getNumStyles(); ++style)
            if (category->getStyle(style) == parts.at(i)) {
                // The switch is made silently: a currentStyleChanged signal here would run
                // changeToCurrentStyle while later categories still hold their old styles.
                category->setCurrentStyle(style, false);
                matched = true;
            }
    }
    // The descriptor is built again as a check: if a part named no style of its category, the two
    // still differ and the combo boxes are left alone.
    if (!matched || shown != currentStyleDescriptor())
        return;
    if (auto* tab = qobject_cast<OptGarmentTab*>(findClothGarmentTab()))
        tab->updateComboBoxSelections(this);
}

bool OCO::isNodeDataSection(short id)
{
    return id == SectionNodeDataState || id == SectionNodeDataCollisions || id == SectionNodeDataObjects;
}

void OCO::save(OxOutFile* file)
{
    OxNode::save(file);
    if (m_nodeData)
        file->writePointerSection(SectionNodeData, m_nodeData, 0);
    file->startSection(SectionStyleCategories);
    for (int i = 0; i < m_styleCategories.size(); ++i)
        file->writePointer(m_styleCategories.at(i), short(i));
    file->endSection();
    file->startSection(SectionStyleShapes);
    // loadSection reads in exactly this order: the count, then index, descriptor and pointer for
    // each entry.
    file->writeInt(m_styleShapes.size());
    // The index ties a descriptor to its shape, because on loading the string arrives in
    // loadSection and the object later in setPointer.
    short i = 0;
    for (auto entry = m_styleShapes.cbegin(); entry != m_styleShapes.cend(); ++entry, ++i) {
        file->writeShort(i);
        file->writeString(entry.key());
        file->writePointer(entry.value(), i);
    }
    file->endSection();
}

bool OCO::loadSection(OxInFile* file, short id)
{
    if (isNodeDataSection(id)) {
        // Marks the data as read through this node's own sections, so that postLoadFile passes its
        // call on; data that came only as a pointer gets no such call from here.
        m_nodeDataLoaded = true;
        return loadingNodeData()->loadSection(file, id);
    }
    switch (id) {
    case SectionNodeData:
    case SectionStyleCategories:
        file->readPointers();
        return true;
    case SectionStyleShapes: {
        // Each entry's reads stop at the section's end: a count larger than
        // the entries fails the load.
        const int count = file->readInt();
        for (int i = 0; i < count; ++i) {
            const short index = file->readShort();
            // Kept by index until setPointer brings the shape with the same index.
            m_loadingDescriptors.insert(index, file->readString());
            file->readPointer();
        }
        return true;
    }
    default:
        return OxNode::loadSection(file, id);
    }
}

void OCO::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionNodeData:
        if (auto* data = OxAssertCast<OptClothNodeData>(object))
            m_nodeData = data;
        return;
    case SectionNodeDataCollisions:
    case SectionNodeDataObjects:
        loadingNodeData()->setPointer(file, id, index, object);
        return;
    case SectionStyleCategories:
        if (auto* category = OxAssertCast<OptStyleCategory>(object)) {
            // A category that already has a parent keeps it here, whereas insertStyleCategory
            // makes the garment the parent in any case.
            if (!category->parent())
                category->setParent(this);
            takeStyleCategory(index, category);
        }
        return;
    case SectionStyleShapes:
        if (auto* shape = OxAssertCast<OxShape>(object))
            m_styleShapes.insert(m_loadingDescriptors.value(index, QStringLiteral("DescriptorNotFound")), shape);
        return;
    default:
        OxNode::setPointer(file, id, index, object);
    }
}

void OCO::postLoadFile(OxInFile* file)
{
    OxNode::postLoadFile(file);
    if (m_nodeDataLoaded && m_nodeData)
        m_nodeData->postLoadFile(file);
}

bool OCO::drape(int iterations)
{
    if (iterations <= 0)
        return false;
    OptDrapeDriver driver;
    // The driver is asked about failure only after drape returned true, so a drape that ran with a
    // failing solver still gives false.
    return driver.drape(iterations, {this}, OptDrapeDriver::SingleFrame, false) && !driver.hasFailed();
}
