#pragma once

#include "oxfileioframe.h"
#include "oxfileiosettings.h"
#include "oxlodsetting.h"
#include "oxtarray.h"

// The OBJ export options page. For now it hands the options it is shown back
// unchanged and chooses no level of detail; its controls come with the
// export settings pages.
class OxOBJExportFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxOBJExportFrame(QWidget* parent = nullptr);

    void setFrameOptions(OxSettings& settings) override;
    void getFrameOptions(OxSettings& settings) override;
    // The rows whose export level differs from the scene's; replaces `settings`.
    void getLodSettings(OxTArray<OxLodSetting>& settings) const;

private:
    OxFileIOSettings m_settings;
};
