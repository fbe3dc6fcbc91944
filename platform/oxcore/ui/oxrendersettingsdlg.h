#pragma once

#include "oxbasicdialog.h"
#include "oxcore_export.h"

class OxOptionsFrame;
class OxRenderMgr;
class OxRenderer;
class QComboBox;
class QVBoxLayout;

// Render > Render Settings…: the renderer to render with, chosen among the
// render manager's renderers by name, over the options frame of the renderer
// chosen. OK makes that renderer the active one, remembers it in the
// application settings and applies its frame.
class OXCORE_EXPORT OxRenderSettingsDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxRenderSettingsDlg(OxRenderMgr* manager, QWidget* parent = nullptr);

    // The renderer chosen in the list.
    OxRenderer* getChosenRenderer() const;
    OxOptionsFrame* getOptionsFrame() const { return m_frame; }

protected:
    void apply() override;

private Q_SLOTS:
    void showRenderer(int index);

private:
    OxRenderMgr* m_manager;
    QComboBox* m_renderers;
    QVBoxLayout* m_frameArea;
    OxOptionsFrame* m_frame = nullptr;
};
