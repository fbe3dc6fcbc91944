// Translation, rotation and scale channels, and the transform keys an actor
// section collects, written into the node when the section ends.
#include "oxpz3importer.h"

#include "oxcamera.h"
#include "oxfloatproperty.h"
#include "oxpropertykey.h"
#include "oxpz3nodeitem.h"
#include "oxscene.h"

#include <algorithm>
#include <cstring>

namespace oxpz3transform {

// Poser's interpolation codes (1 spline, 2 linear, 3 constant) as key interpolations.
int keyInterpolation(int code)
{
    // Any code other than 2 and 3, not just 1, falls back to spline.
    switch (code) {
    case 2:
        return OxPropertyKey::Linear;
    case 3:
        return OxPropertyKey::Step;
    default:
        return OxPropertyKey::Spline;
    }
}

// Only capital letters count; anything else, including the end of the keyword, gives -1.
int axisOf(char letter)
{
    return letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1;
}

} // namespace oxpz3transform

using namespace oxpz3transform;

// Makes `property` the target of the channel lines that follow. Without a property the kind is 0,
// whatever the caller passed. Kinds are single bits: 1, 2, 4 for translation, 16, 32, 64 for
// rotation, 256 for scale and 512, 1024, 2048 for scale by axis. They are not the mask bits of a
// Pz3Key, which are numbered by field.
void OxPZ3Importer::bindTransformChannel(OxProperty* property, int kind, char** tokens, int count)
{
    m_curProperty = property;
    m_channelKind = property ? kind : 0;
    if (property && !m_applyToExisting && count >= 2)
        addChannelName(property, resolveStringRes(tokens, 1, count));
}

bool OxPZ3Importer::rotateChannel(char** tokens, int count)
{
    // Index 6 is the letter after "rotate": "rotateY" gives axis 1 and kind 32.
    const int axis = axisOf(tokens[0][6]);
    OxFloatProperty* property = nullptr;
    if (m_curNode && axis >= 0) {
        OxFloatProperty* controls[] = {m_curNode->getXRotControl(), m_curNode->getYRotControl(), m_curNode->getZRotControl()};
        property = controls[axis];
        addRotationDOF(m_curNode, axis);
    }
    // qMax keeps the shift from being negative when no axis was found; the property is null then,
    // so the kind ends up as 0. The body mode is entered even so, to take in the channel's lines.
    bindTransformChannel(property, 16 << qMax(axis, 0), tokens, count);
    m_parseMode = ChannelBodyMode;
    return true;
}

bool OxPZ3Importer::translateChannel(char** tokens, int count)
{
    m_ikTargetTranslation =
        m_curNode && m_curNode->inherits("OxBone") && m_curNode->findDataItem(QStringLiteral("PoserIKTarget"));
    // Of the lights that are cameras only spotlights take translation, and other cameras only take
    // channels whose name starts with "dolly". A channel left out here binds nothing and does not
    // change the parse mode.
    if (m_curNode && m_curNode->inherits("OxCamera")) {
        const bool used = m_curNode->inherits("OxLight") ? m_curNode->inherits("OxSpotLight")
                                                         : count >= 2 && std::strncmp(tokens[1], "dolly", 5) == 0;
        if (!used)
            return true;
    }
    // Index 9 is the letter after "translate": "translateZ" gives axis 2 and kind 4.
    const int axis = axisOf(tokens[0][9]);
    OxFloatProperty* property = nullptr;
    if (m_curNode && axis >= 0) {
        OxFloatProperty* controls[] = {m_curNode->getXPosControl(), m_curNode->getYPosControl(), m_curNode->getZPosControl()};
        property = controls[axis];
    }
    if (!property)
        reportWarning(tr("Translation channel not found"));
    bindTransformChannel(property, 1 << qMax(axis, 0), tokens, count);
    m_parseMode = ChannelBodyMode;
    return true;
}

bool OxPZ3Importer::scaleChannel(char** tokens, int count)
{
    const char* keyword = tokens[0];
    // The length of the keyword without its axis letter. "scaleY" has its letter at 5 and gives
    // kind 1024; "propagatingScaleX" has it at 16 and gives 512. With no letter the overall scale
    // is bound, and a longer ending binds nothing.
    const size_t stem = std::strncmp(keyword, "propagatingScale", 16) == 0 ? 16 : 5;
    OxFloatProperty* property = nullptr;
    int kind = 256;
    if (keyword[stem] == '\0') {
        property = m_curNode ? m_curNode->getScaleControl() : nullptr;
    } else if (keyword[stem + 1] == '\0' && axisOf(keyword[stem]) >= 0) {
        const int axis = axisOf(keyword[stem]);
        kind = 512 << axis;
        if (m_curNode) {
            OxFloatProperty* controls[] = {m_curNode->getXScaleControl(), m_curNode->getYScaleControl(),
                                           m_curNode->getZScaleControl()};
            property = controls[axis];
        }
    }
    bindTransformChannel(property, kind, tokens, count);
    m_parseMode = ChannelBodyMode;
    return true;
}

// Converts each key to scene units and writes its fields to the node's controls. The values are
// changed in a local copy, so `keys` stays as read.
void OxPZ3Importer::applyTransformKeys(OxNode* node, const QVector<Pz3Key>& keys, float fileVersion)
{
    if (!node)
        return;
    // The rotation order is set before the keys, because the camera turn below reads it back from
    // the node.
    if (OxPz3NodeItem* record = jointRecord(node, false))
        node->setRotationOrder(record->rotationOrder);
    auto* camera = node->inherits("OxBasicCamera") ? qobject_cast<OxCamera*>(node) : nullptr;
    const bool zone = !camera && node->inherits("OxWarpenZone");
    // With Ctrl held and a single key, a figure keeps its place on each axis where the key holds
    // 0; other values are still written.
    const bool keepPlace =
        keys.size() == 1 && (m_modifiers & Qt::ControlModifier) && node->inherits("OxSkeleton") && m_applyToExisting;
    // The pose goes to the other hand than the one its actors name.
    const bool mirror = m_handSide != 2 && m_handSide != int(m_sideDiffers);
    // The order must match the fields of Pz3Key, since one index serves both. The loop below also
    // relies on translations coming first and rotations next.
    OxFloatProperty* const controls[Pz3Key::FieldCount] = {
        node->getXPosControl(),   node->getYPosControl(),  node->getZPosControl(),  node->getXRotControl(),
        node->getYRotControl(),   node->getZRotControl(),  node->getScaleControl(), node->getXScaleControl(),
        node->getYScaleControl(), node->getZScaleControl()};
    for (const Pz3Key& key : keys) {
        const OxTime time = key.frame * oxScene->getTimeStep();
        float values[Pz3Key::FieldCount];
        std::copy(key.values, key.values + Pz3Key::FieldCount, values);
        if (mirror) {
            // Mirroring from left to right reverses turns about Y and Z, while those about X stay
            // the same.
            values[Pz3Key::Ry] = -values[Pz3Key::Ry];
            values[Pz3Key::Rz] = -values[Pz3Key::Rz];
        }
        OxVec3 position = OxVec3(values[Pz3Key::Tx], values[Pz3Key::Ty], values[Pz3Key::Tz]) * PoserUnit;
        if (camera) {
            OxVec3 rotation(values[Pz3Key::Rx], values[Pz3Key::Ry], values[Pz3Key::Rz]);
            // Older files store the camera with opposite signs. The flip must come before the
            // distance is added below, or that would be negated too.
            if (fileVersion < 4.0f) {
                rotation = -rotation;
                position = -position;
                values[Pz3Key::Rx] = rotation.x;
                values[Pz3Key::Ry] = rotation.y;
                values[Pz3Key::Rz] = rotation.z;
            }
            if (camera->isPerspective())
                position.z += 277.98f;
            else
                position.z = 360.0f;
            // The position so far is relative to the turned camera and is now rotated into the
            // scene: (0, 0, 277.98) with a Y turn of 90 degrees ends up on the X axis. The result
            // uses all the rotation and translation values, so a key must hold usable ones even
            // for fields its mask leaves out.
            OxQuat turn;
            turn.setValue(node->getRotationOrder(), rotation * 0.01745329f);
            position = turn.multVec(position);
        }
        // The scale of a zone is a length, so it is converted like a position; the scales by axis
        // remain factors.
        if (zone)
            values[Pz3Key::S] *= PoserUnit;
        values[Pz3Key::Tx] = position.x;
        values[Pz3Key::Ty] = position.y;
        values[Pz3Key::Tz] = position.z;
        for (int field = 0; field < Pz3Key::FieldCount; ++field) {
            // Fields without a mask bit have no key at this frame and are left alone.
            if (!(key.mask & (1 << field)))
                continue;
            const int interpolation = keyInterpolation(key.interpolation[field]);
            const float value = values[field];
            if (field <= Pz3Key::Tz) {
                if (!(keepPlace && value == 0.0f))
                    controls[field]->setValue(time, value, interpolation);
            } else if (field <= Pz3Key::Rz) {
                // Only rotations go through the limit check; translations and scales are set
                // directly.
                setValueCheckingLimits(node, controls[field], time, value, interpolation);
            } else {
                controls[field]->setValue(time, value, interpolation);
            }
        }
    }
}
