#pragma once

#include "oxaction.h"

class LuRendAlbumPane;

// An album preference in the "Render Album" group: runs its dialog on the
// main window's album pane, and does nothing while there is none.
class OxRendAlbumPrefsAction : public OxAction {
    Q_OBJECT
public:
    using PaneSlot = void (LuRendAlbumPane::*)();
    ~OxRendAlbumPrefsAction() override;

public Q_SLOTS:
    // Translated in the context of the concrete action's class.
    QString getActionGroup() const override;
    void executeAction() override;

protected:
    OxRendAlbumPrefsAction(const QString& text, const QString& description, PaneSlot paneSlot);

private:
    PaneSlot paneSlot;
};
