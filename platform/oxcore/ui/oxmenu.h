#pragma once

#include "oxcore_export.h"

#include <QMenu>

// A pop-up menu the core builds for others to extend (a viewport's context
// menu is one; see OxViewportMgr::contextMenuAboutToShow).
class OXCORE_EXPORT OxMenu : public QMenu {
    Q_OBJECT
public:
    explicit OxMenu(QWidget* parent = nullptr);
};
