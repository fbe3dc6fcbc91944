#pragma once

#include "fcollada_export.h"
#include "fuplugin.h"

class FCDETechnique;

// A plug-in that turns the extra techniques of one profile into objects of
// its own after a load, and back into child nodes before a save.
class FCOLLADA_EXPORT FCPExtraTechnique : public FUPlugin {
    FU_DECLARE_OBJECT_TYPE(FCPExtraTechnique)
public:
    virtual const char* GetProfileName() const = 0;
    // The object that holds the technique's data from now on, or null to keep
    // the child nodes. The parent is the object that owns the extra.
    virtual FUTrackable* ImportTechnique(FCDETechnique* technique, FUObject* parent) = 0;
    // Adds the data of the technique's plug-in object as child nodes.
    virtual void ExportTechnique(FCDETechnique* technique, FUTrackable* data) = 0;
};
