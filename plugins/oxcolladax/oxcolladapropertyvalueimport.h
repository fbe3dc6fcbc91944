#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxtime.h"

class OxColorProperty;
class OxNumericProperty;
class OxProperty;
struct OxColladaImportData;

// Fills a property from a document property: common flags, limits, default
// and value, map, enumeration items, file settings and animation keys. Keys
// beyond the scene's time range may grow the timeline.
class OxColladaPropertyValueImport : public OxColladaPart<OxColladaImportData> {
public:
    // Scene ticks per second of a document key time.
    static constexpr double kTicksPerSecond = 4800.0;

    using OxColladaPart::OxColladaPart;

    // `zoneScale`: a property named "scale" holds a length (a deformer zone's).
    void importPropertyValues(OxProperty* property, ICioProperty* source, bool zoneScale);
    // "xtranslate", "ytranslate" or "ztranslate" in any case.
    static bool isTranslationProperty(ICioProperty* source);
    // Adds the document's keys to those the property has (values times the
    // unit scale when `scaled`), then offers to grow the timeline.
    void importNumericKeys(OxNumericProperty* property, ICioProperty* source, bool scaled);
    // Replaces the property's keys with the document's colour keys.
    void importColorKeys(OxColorProperty* property, ICioProperty* source);
    // Grows the animation and play ranges to reach `latest` ticks past the
    // current time; with a main window only when the user agrees.
    static void extendTimeRange(OxTime latest);

    // The tick of a key time in seconds, truncated toward zero; false for a
    // time that is NaN or whose tick lies outside the int range.
    static bool keyTicks(float seconds, OxTime* ticks);
    // The core interpolation of a document key's: 0 step, 1 linear, 2 TCB; others spline.
    static int coreInterpolation(int documentInterpolation);
    // Truncated toward zero into the int range; NaN gives 0.
    static int toInt(double value);

private:
    void importNumeric(OxNumericProperty* property, ICioProperty* source, double value, bool scaledKeys);
    void importOther(OxProperty* property, ICioProperty* source);
};
