#pragma once

#include "oxtime.h"

#include <QList>
#include <QPointer>

class OxMorph;
class OxNode;
class OxProperty;

// What the pose filter's options frame chose last, kept for the saves that
// follow: the animated range and the rows of "Record Custom". The rows are
// held weakly, so an object deleted since is never matched or written.
class OxPoseFilterChoices {
public:
    // The one set of the process, shared by the filter and its frame.
    static OxPoseFilterChoices& shared();

    void clearCustom();
    bool isChosen(OxNode* node) const;
    bool isChosen(OxProperty* property) const;
    bool isChosen(OxMorph* morph) const;

    OxTime rangeStart = 0;
    OxTime rangeEnd = 0;
    QList<QPointer<OxNode>> customNodes;
    QList<QPointer<OxProperty>> customProperties;
    QList<QPointer<OxMorph>> customMorphs;
};
