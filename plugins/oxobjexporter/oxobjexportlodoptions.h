#pragma once

#include "oxfileioframe.h"
#include "oxlodsetting.h"
#include "oxtarray.h"

class OxLodSettingsButtonGroup;

// The "LOD Levels" tab of the OBJ export options: the level-of-detail page,
// filled from the scene.
class OxObjExportLodOptions : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxObjExportLodOptions(QWidget* parent);

    void applyChanges() override {}
    void resetOptions() override {}
    void setFrameOptions(OxSettings&) override {}
    void getFrameOptions(OxSettings&) override {}

    // Replaces `out` with the page's records (see OxLodSettingsListView::getLodSettings).
    void getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const;
    OxLodSettingsButtonGroup* getLodPage() const { return m_lodPage; }

private:
    OxLodSettingsButtonGroup* m_lodPage;
};
