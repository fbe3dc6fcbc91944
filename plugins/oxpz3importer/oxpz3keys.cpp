// Keys blocks: key lines collected per frame for transforms, stored directly
// in every other channel.
#include "oxpz3importer.h"

#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxobjreader.h"
#include "oxscene.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <cstring>

// A key line only parks its frame and value in m_pendingKey, because the interpolation word
// follows on a line of its own. With a frame offset of 10, "k 5 1.5" parks frame 15 and value 1.5,
// and a following "lin" commits them with interpolation 2. Only the first letter marks a key line,
// and other unknown lines are passed over.
bool OxPZ3Importer::parseKeys(char** tokens, int count)
{
    const char* keyword = tokens[0];
    if (keyword[0] == 'k') {
        // A key still pending had no interpolation line of its own. It is committed as spline (1)
        // before the new key overwrites the slot.
        if (m_pendingKey.pending)
            commitKey(1);
        if (count < 3) {
            reportWarning(tr("Not enough values specified to define a key"));
            return true;
        }
        m_pendingKey.frame = std::atoi(tokens[1]) + m_frameOffset;
        m_pendingKey.value = OxObjReader::parseObjNumber(tokens[2]);
        m_pendingKey.pending = true;
        return true;
    }
    static const char* const interpolations[] = {"spl", "lin", "con"};
    // The position in the table plus one is the interpolation code: spl 1, lin 2, con 3.
    for (int i = 0; i < 3; ++i) {
        if (std::strcmp(keyword, interpolations[i]) == 0)
            commitKey(i + 1);
    }
    return true;
}

// Clearing the flag first means a second call without a new key does nothing. The last key frame
// only ever grows here.
void OxPZ3Importer::commitKey(int interpolation)
{
    if (!m_pendingKey.pending)
        return;
    m_pendingKey.pending = false;
    m_lastKeyFrame = qMax(m_lastKeyFrame, m_pendingKey.frame);
    // A nonzero channel kind goes to the collected transform keys, whatever m_curProperty holds.
    if (m_channelKind != 0)
        addTransformKey(m_pendingKey.frame, m_pendingKey.value, interpolation);
    else if (m_curProperty)
        setKey(m_curProperty, m_pendingKey.frame, m_pendingKey.value, m_colorComponent, interpolation);
}

// Gathers the keys of up to ten channels into one Pz3Key per frame. Kind 16 stands at index 3, so
// it fills values[3] and sets mask bit 8; the mask tells fields that were keyed from fields that
// were not.
void OxPZ3Importer::addTransformKey(int frame, float value, int interpolation)
{
    // The channel kinds in the order of the key's fields tx ... sz.
    static const int kinds[Pz3Key::FieldCount] = {1, 2, 4, 16, 32, 64, 256, 512, 1024, 2048};
    const int field = int(std::find(kinds, kinds + Pz3Key::FieldCount, m_channelKind) - kinds);
    if (field == Pz3Key::FieldCount)
        return;
    Pz3Key* key = nullptr;
    // Keys stand in the order their frames were first met, not sorted by frame. A second value for
    // the same frame and field replaces the first.
    for (Pz3Key& existing : m_transformKeys) {
        if (existing.frame == frame) {
            key = &existing;
            break;
        }
    }
    if (!key) {
        m_transformKeys.append(Pz3Key());
        key = &m_transformKeys.last();
        key->frame = frame;
    }
    key->values[field] = value;
    key->interpolation[field] = static_cast<unsigned char>(interpolation);
    key->mask |= 1 << field;
}

void OxPZ3Importer::setKey(OxProperty* property, int frame, float value, int component, int interpolation)
{
    Q_UNUSED(interpolation)
    const OxTime time = frame * oxScene->getTimeStep();
    if (auto* color = qobject_cast<OxColorProperty*>(property)) {
        if (component < 0 || component > 3) {
            reportWarning(QStringLiteral("Color Index out of range in OxPZ3Importer::setKey()"));
            return;
        }
        if (component == 3)
            return;
        // Truncates and then clamps: 0.5 gives 127, 1.2 gives 255. The other two components come
        // from the property's present colour.
        const int c = qBound(0, int(value * 255.0f), 255);
        QColor rgb = color->getColorValue();
        if (component == 0)
            rgb.setRed(c);
        else if (component == 1)
            rgb.setGreen(c);
        else
            rgb.setBlue(c);
        rgb.setAlpha(255);
        color->setColorValue(time, rgb);
    } else if (auto* floatProperty = qobject_cast<OxFloatProperty*>(property)) {
        floatProperty->setValue(time, value);
    } else if (auto* intProperty = qobject_cast<OxIntProperty*>(property)) {
        intProperty->setValue(time, int(value));
    }
}
