#pragma once

#include "oxsavefilter.h"

class OxNode;
class OxScript;
class OxStrinderLayer;
class OxStrinderNodeData;
class OxStrinderPose;

// "Strinder Preset": saves the Strinder layers of the selected item (a
// figure also when one of its bones is selected) that the layer selection
// holds, as a script that rebuilds them on the item selected when it runs.
class OxStrinderFilter : public OxSaveFilter {
    Q_OBJECT
public:
    OxStrinderFilter();

    OxFileIOFrame* getOptionsFrame() override;
    QString getPreIOErrorString() override;
    // NothingToSave without an item or a Strinder pane, WriteFailed when the
    // pane keeps no layers for the item; nothing is written then.
    unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) override;

    // The scene's primary selection, or its figure when it is a bone; null
    // when there is none.
    static OxNode* findItem();

private:
    static void writeLayer(OxScript& script, const OxStrinderLayer* layer, int section);
    static void writePose(OxScript& script, const OxStrinderPose* pose);
    static void writeNodeData(OxScript& script, const OxNode* node, const OxStrinderNodeData* data);
};
