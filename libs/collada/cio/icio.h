#pragma once

// The exported interfaces of the COLLADA document library, one header each,
// with the reference holder, the array and the factory functions.

#include "OxaCollada_export.h"
#include "ciosmartptr.h"
#include "icioanimatedparameter.h"
#include "icioanimationcurve.h"
#include "icioasset.h"
#include "icioboneaccumulator.h"
#include "iciocamera.h"
#include "iciocamerainstance.h"
#include "iciocustomsettings.h"
#include "iciodocument.h"
#include "iciodom.h"
#include "icioextra.h"
#include "iciofacetgroup.h"
#include "iciofacetgrouplist.h"
#include "iciofigureaccumulator.h"
#include "iciofloat2source.h"
#include "iciofloat3source.h"
#include "iciogeometry.h"
#include "iciogeometryaccumulator.h"
#include "iciogeometryinstance.h"
#include "iciogeometrysplitter.h"
#include "icioimage.h"
#include "iciointsource.h"
#include "iciolight.h"
#include "iciolightinstance.h"
#include "iciolines.h"
#include "iciolinestrips.h"
#include "iciomaterial.h"
#include "iciomatrixtransform.h"
#include "iciomorph.h"
#include "iciomorphaccumulator.h"
#include "iciomorphinstance.h"
#include "iciomorphtarget.h"
#include "icionode.h"
#include "icionodeinstance.h"
#include "iciopolygon.h"
#include "iciopolygons.h"
#include "icioposerikchain.h"
#include "icioposerjoint.h"
#include "icioposerrig.h"
#include "icioproperty.h"
#include "iciopropertyholder.h"
#include "iciopropertylink.h"
#include "iciorotationtransform.h"
#include "icioscaletransform.h"
#include "icioscene.h"
#include "icioskin.h"
#include "icioskininstance.h"
#include "iciosource.h"
#include "iciotransform.h"
#include "iciotranslationtransform.h"
#include "iciotrifans.h"
#include "iciotristrips.h"
#include "iciounknown.h"
#include "icioweightaccumulator.h"
#include "tarray.h"

OXACOLLADA_EXPORT bool CioNearlyEqual(float a, float b);
OXACOLLADA_EXPORT bool CioMatricesNearlyEqual(const float* a, const float* b);

// Both null is equal, only one null is unequal; otherwise the first object's IsEqual.
template <class T> bool CioObjectsEqual(T* a, T* b)
{
    if (!a || !b)
        return a == b;
    return a->IsEqual(b);
}

// The factory functions. CioCreateDocument returns its document with one
// reference already taken: a caller that adopts it must not add another
// (the caller's own description assumes a count of 0 there). The others
// return objects with count 0, owned by whoever takes the first reference.
extern "C" {
OXACOLLADA_EXPORT ICioDocument* CioCreateDocument();
OXACOLLADA_EXPORT ICioFigureAccumulator* CioCreateFigureAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioBoneAccumulator* CioCreateBoneAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioMorphAccumulator* CioCreateMorphAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioGeometryAccumulator* CioCreateGeometryAccumulator();
OXACOLLADA_EXPORT ICioGeometrySplitter* CioCreateGeometrySplitter(ICioGeometry* geometry);
OXACOLLADA_EXPORT ICioPolygon* CioCreatePolygon();
}
