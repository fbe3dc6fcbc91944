#pragma once

#include "oxcore_export.h"
#include "oxtime.h"

#include <QObject>
#include <QObjectList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>

class OxElement;
class OxMaterial;
class OxNode;
class OxNumericProperty;
class OxProperty;
class OxScript;
class OxShape;

// The preset scripts' side of the core: a preset script makes one with
// `new OxPresetHelper`, points it at an element with setTargetElement and
// hands it the values that the save filters wrote with writeChannel and
// getKeyArrayString. The options decide which of the written values reach
// the scene and how.
class OXCORE_EXPORT OxPresetHelper : public QObject {
    Q_OBJECT
public:
    // What a preset does with the texture maps it carries.
    enum MapSetting { Ignore, Replace };
    Q_ENUM(MapSetting)

    Q_INVOKABLE OxPresetHelper();

    // Adds at `indent` the lines that give the target element's property of
    // the same name the value `property` has now, or, unless
    // `currentFrameOnly`, its keys between `start` and `end`. With
    // `skipHidden` a hidden property writes nothing; properties that hold
    // neither numbers nor text write nothing either.
    static void writeChannel(OxScript& script, OxProperty* property, int indent, bool currentFrameOnly, OxTime start, OxTime end,
                             bool skipHidden);
    // The numbers of a value array: the current value alone, or the time and
    // value of every key between `start` and `end` (a key at `start` with the
    // value there when none lies between). With `compressKeys` a key whose
    // value equals those of both its neighbours is left out.
    static QString getKeyArrayString(OxNumericProperty* property, bool currentFrameOnly, OxTime start, OxTime end,
                                     bool compressKeys);

public Q_SLOTS:
    void setTargetElement(OxElement* element);
    OxElement* getTargetElement() const;

    // Give the target's property `name` a value array of getKeyArrayString.
    // False when there is no such property or the options leave it alone.
    bool setNumericProperty(const QString& name, const QVariantList& values);
    bool setStringProperty(const QString& name, const QString& value);
    // Maps the target's property `name` to the image at `path` (no map when
    // empty); only with the map setting Replace.
    bool setPropertyMap(const QString& name, const QString& path);
    // The value array for the morph `name` on the target node's object.
    bool setMorphProperty(const QString& name, const QVariantList& values);
    // Extends the scene's animation range to reach `end`.
    void checkAnimationRange(int end);

    void setApplyTranslations(bool apply) { m_applyTranslations = apply; }
    void setApplyRotations(bool apply) { m_applyRotations = apply; }
    void setApplyScales(bool apply) { m_applyScales = apply; }
    void setApplyMorphs(bool apply) { m_applyMorphs = apply; }
    void setApplyOtherProperties(bool apply) { m_applyOthers = apply; }
    // Whether hidden properties (by default yes) and locked ones (by default
    // no) are changed.
    void setApplyHidden(bool apply) { m_applyHidden = apply; }
    void setApplyLocked(bool apply) { m_applyLocked = apply; }
    // Without keys only the first value of a keyed array is set, at the
    // current frame.
    void setApplyKeys(bool apply) { m_applyKeys = apply; }
    // Removes the keys between the first and last time written first.
    void setClearKeys(bool clear) { m_clearKeys = clear; }
    // Adds the values to the current ones instead of replacing them.
    void setAddToCurrent(bool add) { m_addToCurrent = add; }
    // Sets values beyond a clamped property's limits.
    void setIgnoreLimits(bool ignore) { m_ignoreLimits = ignore; }
    // Moves every key written by `ticks`.
    void setTimeOffset(int ticks) { m_timeOffset = ticks; }
    // Scales the morph values written.
    void setMorphStrength(double strength) { m_morphStrength = strength; }

    // The pose preset dialog's choices: morphs, limits (obeyed or not), the
    // transforms as a whole and each transform channel on its own.
    void setDoMorphs(bool apply) { m_applyMorphs = apply; }
    void setLimits(bool obey) { m_ignoreLimits = !obey; }
    void setTransforms(bool apply);
    void setXRot(bool apply);
    void setYRot(bool apply);
    void setZRot(bool apply);
    void setXPos(bool apply);
    void setYPos(bool apply);
    void setZPos(bool apply);
    void setGScl(bool apply);
    void setXScl(bool apply);
    void setYScl(bool apply);
    void setZScl(bool apply);

    // Gathers the materials of `node`'s object, and of every bone when it is
    // a figure (of its figure with `fromRoot`), only selected ones with
    // `selected`. With `perShape` each material comes once per shape that
    // carries it; otherwise once, with the first such shape.
    void collectMaterials(OxNode* node, bool perShape, bool selected, bool fromRoot);
    QObjectList getCollectedMaterials() const { return m_materials; }
    // The shape of each collected material, index for index.
    QObjectList getCollectedMaterialShapes() const { return m_materialShapes; }

    void setMapSetting(int setting) { m_mapSetting = setting == Replace ? Replace : Ignore; }
    int getMapSetting() const { return m_mapSetting; }

private:
    bool mayChange(const OxProperty* property) const;
    bool appliesTo(const OxProperty* property) const;
    bool applyValues(OxNumericProperty* property, const QVariantList& values, double factor);
    void collectMaterialsOf(OxNode* node, bool perShape, bool selected);
    void setChannelApplied(const QString& name, bool apply);

    QPointer<OxElement> m_target;
    QSet<QString> m_skippedChannels;
    QObjectList m_materials;
    QObjectList m_materialShapes;
    MapSetting m_mapSetting = Ignore;
    bool m_applyTranslations = true;
    bool m_applyRotations = true;
    bool m_applyScales = true;
    bool m_applyMorphs = true;
    bool m_applyOthers = true;
    bool m_applyHidden = true;
    bool m_applyLocked = false;
    bool m_applyKeys = true;
    bool m_clearKeys = false;
    bool m_addToCurrent = false;
    bool m_ignoreLimits = false;
    int m_timeOffset = 0;
    double m_morphStrength = 1.0;
};
