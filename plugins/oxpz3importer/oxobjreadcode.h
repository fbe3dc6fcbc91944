#pragma once

// Result codes of an OBJ import and of its material-library read, as the
// importer hands them to the core.
enum OxObjReadCode : unsigned {
    ObjReadOk = 0,
    // A line of the OBJ file could not be read; the error message says which.
    ObjReadFailed = 98,
    // The user cancelled the read.
    ObjReadCancelled = 100,
    // The material library could not be read to its end.
    MtlReadFailed = 101,
    ObjCannotOpen = 512,
};
