#pragma once

#include "userblocklibrary.h"

#include <QTabWidget>
#include <memory>

class OxShaderDesignerUI;
class VDShaderDef;

// The shader builder's notebook: the catalogue page and the designer page.
// This is what the panes and actions read of it; the catalogue and the
// designer give the pages their content, and a maker installed with
// setMaker builds the notebook that has them.
class TVandrelNotebook : public QTabWidget {
    Q_OBJECT
public:
    // Apply modes of applyShader.
    enum ApplyMode { ApplyReset = 0 };

    explicit TVandrelNotebook(QWidget* pane);
    ~TVandrelNotebook() override;

    using Maker = TVandrelNotebook* (*)(QWidget* pane);
    // Installs how panes make their notebook; null restores the plain one.
    static void setMaker(Maker maker);
    static TVandrelNotebook* create(QWidget* pane);

    QWidget* catalogPage() const { return m_catalog; }
    QWidget* designerPage() const { return m_designer; }
    // The designer on the designer page; null when there is none.
    virtual OxShaderDesignerUI* designerUI() const { return nullptr; }
    virtual bool hasGallery() const { return false; }
    // The definition selected in the gallery, or null.
    virtual VDShaderDef* selectedDefinition() const { return nullptr; }
    // The category folder the gallery shows, or null.
    virtual VDShaderDef* shownCategory() const { return nullptr; }
    // The gallery's pseudo-definition "Reset Shader".
    VDShaderDef* resetEntry() const { return m_resetEntry.get(); }
    virtual const TUserBlockList& userBlocks() const { return m_userBlocks; }
    // Rebuilds the category outline from the library folders.
    virtual void fillCategories() {}
    // Applies, adds or resets `definition` on the selection.
    virtual void applyShader(VDShaderDef* definition, int mode);

    bool isDesignerModified() const;

Q_SIGNALS:
    void currentChanged(QWidget* page);

protected:
    QWidget* m_catalog;
    QWidget* m_designer;

private:
    std::unique_ptr<VDShaderDef> m_resetEntry;
    TUserBlockList m_userBlocks;
};
