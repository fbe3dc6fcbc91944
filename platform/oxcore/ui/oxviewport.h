#pragma once

#include "oxcore_export.h"

#include <QWidget>

class Ox3DViewport;
class OxView;
class OxViewportMgr;
class QStackedLayout;

// One viewport of the main window: shows its 3-D view or, in its place, a
// view set with setView.
class OXCORE_EXPORT OxViewport : public QWidget {
    Q_OBJECT
public:
    OxViewport(OxViewportMgr* manager, const QString& name, QWidget* parent = nullptr);
    ~OxViewport() override;

    Ox3DViewport* get3DViewport() const { return m_3dViewport; }
    // Shows `view` instead of the 3-D view and takes ownership; the view
    // shown before is deleted. Null returns to the 3-D view.
    void setView(OxView* view);
    OxView* getView() const { return m_view; }

private:
    Ox3DViewport* m_3dViewport;
    OxView* m_view = nullptr;
    QStackedLayout* m_stack;
};
