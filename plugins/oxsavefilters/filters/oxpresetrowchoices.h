#pragma once

#include <QList>
#include <QPointer>

class OxMorph;
class OxNode;
class OxProperty;

// The rows of "Record Custom" an options frame chose last, kept for the
// saves that follow. The rows are held weakly, so an object deleted since is
// never matched or written.
class OxPresetRowChoices {
public:
    void clearCustom();
    bool isChosen(OxNode* node) const;
    bool isChosen(OxProperty* property) const;
    bool isChosen(OxMorph* morph) const;

    QList<QPointer<OxNode>> customNodes;
    QList<QPointer<OxProperty>> customProperties;
    QList<QPointer<OxMorph>> customMorphs;
};
