#pragma once

// The axis a numeric property stands for, between the core's codes
// (OxNumericProperty::XYZInterest: 0 none, 1 X, 2 Y, 3 Z) and the document's
// (0 X, 1 Y, 2 Z, 3 none). Both directions read one table, so export and
// import agree on every axis.
class OxColladaInterestCodes {
public:
    // The document code of a core code; an unknown core code gives "none".
    static int toDocument(int coreInterest);
    // The core code of a document code; false (and `coreInterest` untouched) for an unknown code.
    static bool toCore(int documentInterest, int* coreInterest);
};
