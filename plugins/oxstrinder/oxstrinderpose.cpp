/*
 * Stores the state of a node and its bones in a vector that runs parallel to the list from
 * OxStrinderNodes::gatherNodes, and writes it back on request. Entry i belongs to node i of that
 * list, which is gathered anew for each operation, so the vector can be shorter than the list and
 * entries can be null. Loading goes in three steps: loadSection sizes the vector, setPointer fills
 * it, and postLoadFile converts older data once the pointers are in place. The node is held by a
 * QPointer, so it turns null when the node is deleted, and the methods that need it then do
 * nothing.
 */
#include "oxstrinderpose.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmatrix3.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxstrinderfile.h"
#include "oxstrindernodedata.h"
#include "oxstrindernodes.h"

#include <QFile>
#include <QImage>
#include <QtMath>

// Without a node the pose starts with no node data at all, whatever `capture` says.
OxStrinderPose::OxStrinderPose(float x, float y, OxNode* node, bool capture)
    : OxBase(nullptr, QString()), m_x(x), m_y(y), m_node(node)
{
    if (node) {
        if (capture)
            this->capture();
        else
            resizeNodeData(OxStrinderNodes::gatherNodes(node).size());
    }
    // On loading this stays true unless the file has a SectionCurrentForm that says otherwise.
    // save() writes false there, so postLoadFile converts only poses whose file lacks the section
    // or holds true.
    m_needsConversion = true;
}

OxStrinderPose::~OxStrinderPose()
{
    clearNodeData();
}

// The signal goes out after each coordinate, so a slot sees the new x with the old y first and the
// full position second.
void OxStrinderPose::setPosition(float x, float y)
{
    m_x = x;
    emit poseChanged();
    m_y = y;
    emit poseChanged();
}

void OxStrinderPose::setNodeData(int index, OxStrinderNodeData* data)
{
    // Ownership has already passed to the pose, so data for an index out of range is deleted here
    // and the caller must not use it afterwards.
    if (index < 0 || index >= m_nodeData.size()) {
        delete data;
        return;
    }
    delete m_nodeData.at(index);
    // Null is allowed and leaves the entry empty; apply() then skips that node.
    if (data)
        data->setParent(this);
    m_nodeData[index] = data;
}

void OxStrinderPose::clearNodeData()
{
    qDeleteAll(m_nodeData);
    m_nodeData.clear();
}

// Fills the vector with default node data.
void OxStrinderPose::resizeNodeData(int size)
{
    // The old entries are deleted first, because resizing alone would drop or overwrite their
    // pointers. New slots start as null and are filled by the loop.
    clearNodeData();
    m_nodeData.resize(size);
    for (OxStrinderNodeData*& data : m_nodeData) {
        data = new OxStrinderNodeData;
        data->setParent(this);
    }
}

// Pointers obtained earlier from getNodeData() or findNodeData() are invalid after this call,
// since each entry is deleted and made anew. poseChanged is not emitted.
void OxStrinderPose::capture()
{
    if (!m_node)
        return;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    resizeNodeData(nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        const OxNode* node = nodes.at(i);
        OxStrinderNodeData* data = m_nodeData.at(i);
        data->setPos(OxStrinderNodes::rawPosition(node));
        data->setScale(OxStrinderNodes::rawScale(node), OxStrinderNodes::rawGeneralScale(node));
        data->setRot(OxStrinderNodes::rawRotation(node));
        for (OxFloatProperty* property : OxStrinderNodes::gatherProperties(nodes.at(i)))
            data->setPropertyValue(property, property->getRawValue());
    }
}

void OxStrinderPose::apply()
{
    if (!m_node)
        return;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    for (int i = 0; i < nodes.size(); ++i) {
        OxNode* node = nodes.at(i);
        // getNodeData() checks the range, so a figure that has gained bones since the capture
        // keeps those extra nodes as they are.
        const OxStrinderNodeData* data = getNodeData(i);
        if (!data)
            continue;
        const OxVec3 pos = data->getPos();
        node->getXPosControl()->setValue(pos.x);
        node->getYPosControl()->setValue(pos.y);
        node->getZPosControl()->setValue(pos.z);
        OxStrinderNodes::setScale(node, data->getScale(), data->getGeneralScale());
        // The stored quaternion is split into angles in the node's own rotation order, and the
        // controls take degrees. The factor is 180 divided by pi, so 1.5708 radians become about
        // 90 degrees.
        OxVec3 radians;
        data->getRot().getValue(node->getRotationOrder(), radians);
        node->getXRotControl()->setValue(float(radians.x * 57.29577951308232));
        node->getYRotControl()->setValue(float(radians.y * 57.29577951308232));
        node->getZRotControl()->setValue(float(radians.z * 57.29577951308232));
        const QMap<OxFloatProperty*, double>& values = data->getPropertyValues();
        // Only properties that exist on the node now are touched, so a stored key is compared by
        // address and never dereferenced. Properties without a stored value keep their present
        // one.
        for (OxFloatProperty* property : OxStrinderNodes::gatherProperties(node))
            if (values.contains(property))
                property->setValue(float(values.value(property)));
    }
    if (oxScene)
        oxScene->update();
}

// Uses the node itself as the converter: the old position and rotation are set as a local
// transform, then read back as raw control values. The node is left standing in this pose.
void OxStrinderPose::convertLegacyPose()
{
    if (!m_node)
        return;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    // With 5 nodes and 3 stored entries only the first 3 are converted, so neither list is read
    // past its end.
    const int count = qMin(nodes.size(), m_nodeData.size());
    // The property values of all nodes are set in a pass of their own, so that each transform
    // below is converted with the whole figure's properties in place.
    for (int i = 0; i < count; ++i) {
        if (!m_nodeData.at(i))
            continue;
        const QMap<OxFloatProperty*, double>& values = m_nodeData.at(i)->getPropertyValues();
        for (OxFloatProperty* property : OxStrinderNodes::gatherProperties(nodes.at(i)))
            if (values.contains(property))
                property->setValue(float(values.value(property)));
    }
    for (int i = 0; i < count; ++i) {
        OxStrinderNodeData* data = m_nodeData.at(i);
        if (!data)
            continue;
        OxNode* node = nodes.at(i);
        // The transform is set with an identity scale matrix and a general scale of 1; the stored
        // scale follows through the scale controls. Only position and rotation are read back, as
        // the scale is used as stored.
        node->setLocalTransform(data->getPos(), data->getRot(), OxMatrix3(true), 1.0);
        OxStrinderNodes::setScale(node, data->getScale(), data->getGeneralScale());
        data->setPos(OxStrinderNodes::rawPosition(node));
        data->setRot(OxStrinderNodes::rawRotation(node));
    }
    if (oxScene)
        oxScene->update();
}

void OxStrinderPose::setImagePath(QString path)
{
    m_imagePath = path;
    // Dropping the cached picture makes the next getImage() load the new path.
    m_image = QPixmap();
    emit poseChanged();
}

void OxStrinderPose::setDisabled(bool disabled)
{
    m_disabled = disabled;
    // The cached picture is either coloured or grey, so a change of state has to discard it.
    m_image = QPixmap();
    emit poseChanged();
}

void OxStrinderPose::setImageScale(double scale)
{
    // The cache stays valid here because getImage() does not apply the scale.
    m_imageScale = scale;
    emit poseChanged();
}

QPixmap OxStrinderPose::getImage()
{
    // A picture that failed to load leaves m_image null, so the next call tries the file again.
    if (m_imagePath.isEmpty() || !m_image.isNull())
        return m_image;
    QImage image;
    // A path below the resources folder wins over the same path taken literally.
    const QString resource = (oxApp ? oxApp->getResourcesPath() : QString()) + QLatin1Char('/') + m_imagePath;
    // With resources in /r, the path a/b.png is tried as /r/a/b.png and then as a/b.png. The first
    // file that exists ends the search, even if it cannot be read as an image.
    for (const QString& path : {resource, m_imagePath}) {
        if (QFile::exists(path)) {
            image.load(path);
            break;
        }
    }
    if (!image.isNull() && m_disabled)
        image = greyed(image);
    m_image = QPixmap::fromImage(image);
    return m_image;
}

QImage OxStrinderPose::greyed(const QImage& source)
{
    // ARGB32 gives 32 bits per pixel, which the cast to QRgb below relies on, and keeps the
    // colours unmultiplied by alpha.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const OxFloatColor colour(qRed(pixel) / 255.0f, qGreen(pixel) / 255.0f, qBlue(pixel) / 255.0f,
                                      qAlpha(pixel) / 255.0f);
            // Grey is the plain mean of the three channels, cut to a whole number: pure red (255,
            // 0, 0) gives 85 in each channel.
            const auto grey = uint(qBound(0.0f, (colour.r + colour.g + colour.b) / 3.0f * 255.0f, 255.0f));
            const auto alpha = uint(colour.a * 255.0f);
            line[x] = alpha << 24 | grey << 16 | grey << 8 | grey;
        }
    }
    return image;
}

void OxStrinderPose::setNodeData(QString nodeName, OxVec3 pos, OxVec3 scale, double genScale, OxQuat rot)
{
    if (!m_node)
        return;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    // The vector only grows here, and the added entries are null until a node of that name fills
    // them.
    if (m_nodeData.size() < nodes.size())
        m_nodeData.resize(nodes.size());
    // Every node of that name gets node data of its own.
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i)->getName() != nodeName)
            continue;
        // The entry is replaced as a whole, so property values stored in the old one are not
        // carried over.
        auto* data = new OxStrinderNodeData;
        data->setPos(pos);
        data->setScale(scale, genScale);
        data->setRot(rot);
        setNodeData(i, data);
    }
    emit poseChanged();
}

OxStrinderNodeData* OxStrinderPose::findNodeData(QString nodeName, bool isTopLevel) const
{
    if (!m_node)
        return nullptr;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    // With `isTopLevel` the first node that matches either test wins, so a non-bone that comes
    // before the named node is the one returned. The result is still null if that node has no
    // data.
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes.at(i)->getName() == nodeName || (isTopLevel && !nodes.at(i)->inherits("OxBone")))
            return getNodeData(i);
    return nullptr;
}

void OxStrinderPose::save(OxOutFile* file)
{
    file->writeBoolSection(SectionCurrentForm, false);
    file->startSection(SectionPosition);
    file->writeFloat(m_x);
    file->writeFloat(m_y);
    file->endSection();
    file->writePointerSection(SectionNode, m_node, 0);
    file->startSection(SectionNodeData);
    file->writeInt(m_nodeData.size());
    // The position in the vector is written along with each pointer and comes back as `index` in
    // setPointer(), which keeps data and nodes paired.
    for (int i = 0; i < m_nodeData.size(); ++i)
        file->writePointer(m_nodeData.at(i), short(i));
    file->endSection();
    file->startSection(SectionImage);
    file->writeString(m_imagePath);
    file->writeDouble(m_imageScale);
    file->endSection();
    file->writeBoolSection(SectionDisabled, m_disabled);
    OxBase::save(file);
}

bool OxStrinderPose::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionCurrentForm:
        m_needsConversion = file->readBool();
        return true;
    case SectionPosition: {
        // Two separate statements fix the reading order, since C++ does not fix the order in which
        // function arguments are evaluated.
        const float x = OxStrinderFile::readFloat(file);
        const float y = OxStrinderFile::readFloat(file);
        setPosition(x, y);
        return true;
    }
    case SectionNode:
        // The pointer is only read past here; the object itself arrives later in setPointer().
        file->readPointer();
        return true;
    case SectionNodeData: {
        const int count = OxStrinderFile::readCount(file);
        int stored = 0;
        // A result of 0 means one more pointer was read; another value ends the list.
        while (file->readPointer() == 0)
            ++stored;
        if (stored != count)
            throw OxReadError(QStringLiteral("Section %1 of a Strinder pose announces %2 node data but holds %3")
                                  .arg(id)
                                  .arg(count)
                                  .arg(stored));
        // The count is checked before this point, so a mismatch throws with the old node data
        // untouched. For a count of 3 the vector now holds three nulls, waiting for indexes 0 to
        // 2.
        clearNodeData();
        m_nodeData.resize(count);
        return true;
    }
    case SectionImage:
        m_imagePath = file->readString();
        m_imageScale = OxStrinderFile::readDouble(file);
        m_image = QPixmap();
        return true;
    case SectionDisabled:
        m_disabled = file->readBool();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxStrinderPose::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionNode:
        m_node = OxAssertCast<OxNode>(object);
        break;
    case SectionNodeData: {
        auto* data = OxAssertCast<OxStrinderNodeData>(object);
        if (!data)
            break;
        OxStrinderFile::adopt(this, data);
        // The index comes from the file and may not fit the announced size; such data is counted
        // for the warning in postLoadFile().
        if (index < 0 || index >= m_nodeData.size()) {
            // Kept as a child so that it goes with the pose, but never used.
            ++m_skippedNodeData;
            break;
        }
        setNodeData(index, data);
        break;
    }
    default:
        OxBase::setPointer(file, id, index, object);
    }
}

void OxStrinderPose::postLoadFile(OxInFile* file)
{
    // When this returns true the pose must not be touched any more, so the return comes before any
    // use of its members.
    if (OxStrinderFile::releaseIfUnclaimed(this))
        return;
    OxStrinderFile::warnSkipped("Strinder pose", SectionNodeData, m_skippedNodeData);
    m_skippedNodeData = 0;
    // The conversion needs the node and its data, which setPointer() supplies, so it cannot run as
    // early as loadSection().
    if (m_needsConversion)
        convertLegacyPose();
    OxBase::postLoadFile(file);
}
