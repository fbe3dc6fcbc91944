/*
 * Reads and writes a document's asset data: authoring tool, author, length unit, up axis and two
 * dates. The dates can be read as text or as six numbers but not set through this interface.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioAsset : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAsset)
    virtual unsigned long SetAuthoringTool(const char* tool) = 0;
    virtual unsigned long SetAuthor(const char* author) = 0;
    // Takes name and scale together; the two setters below take one each. With metersPerUnit 0.01
    // a length of 250 units is 2.5 metres.
    virtual unsigned long SetUnit(const char* name, float metersPerUnit) = 0;
    virtual unsigned long SetUnitName(const char* name) = 0;
    virtual unsigned long SetUnitInMeters(float metersPerUnit) = 0;
    virtual unsigned long SetUpAxis(int axis) = 0; // 0 X, 1 Y, 2 Z
    virtual const char* GetAuthoringTool() = 0;
    virtual const char* GetAuthor() = 0;
    virtual const char* GetUnitName() = 0;
    virtual float GetUnitInMeters() = 0;
    // "YYYY-MM-DDThh:mm:ssZ" in one process-wide buffer until the next date text of any asset.
    virtual const char* GetCreated() = 0;
    virtual void GetCreatedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) = 0;
    // Shares the text buffer of GetCreated: copy one text before asking for the other, or both
    // pointers show the later one.
    virtual const char* GetModified() = 0;
    virtual void GetModifiedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) = 0;
    virtual int GetUpAxis() = 0;
};

OXACOLLADA_INTERFACE_END
