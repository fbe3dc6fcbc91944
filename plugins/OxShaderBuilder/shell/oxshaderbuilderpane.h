/*
 * A pane built around one notebook: it follows the notebook's page changes and supplies its own
 * options menu.
 */
#pragma once

#include "tvandrelpanebase.h"

class TVandrelNotebook;

// The visible shader-builder pane: the catalogue and designer notebook.
class OxShaderBuilderPane : public TVandrelPaneBase {
    Q_OBJECT
public:
    OxShaderBuilderPane();
    ~OxShaderBuilderPane() override;

    TVandrelNotebook* getNotebook() const { return m_notebook; }

public Q_SLOTS:
    void notebookCurrentChanged();
    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override;

private:
    // Set once in the constructor; the pane's layout makes it a child widget, so Qt deletes it
    // with the pane.
    TVandrelNotebook* m_notebook;
};
