#pragma once

#include "oxpresetsavefilter.h"

class OxNode;

// The "Pose Preset..." preset save filter: saves the pose of the selected
// figure (a selected bone saves its figure) or node as a script that poses
// the chosen nodes when it is loaded. Its options come from the settings
// group "PoseFilter" and the choices of its last options frame.
class OxPoseFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    OxPoseFilter();

    QString getPreIOErrorString() override;
    // A frame for the selected node; null when none was chosen.
    OxFileIOFrame* getOptionsFrame() override;
    // Shows the frame; false, cancelling the save, when no node was chosen
    // or the dialog was not accepted.
    bool getOptions(OxFileIOSettings& options, bool useInterface) override;

    bool getCompressKeys() const { return m_compressKeys; }
    void setCompressKeys(bool compress) { m_compressKeys = compress; }

    // The node whose pose is saved: the primary selection, or the figure of
    // a selected bone; null when there is none.
    static OxNode* poseNode();

protected:
    bool buildScript(OxScript& script, const OxFileIOSettings& options) override;

private:
    void writePoseScript(OxNode* node, OxScript& script);

    bool m_saveCustom = false;
    bool m_saveCurFrame = false;
    bool m_compressKeys = false;
};
