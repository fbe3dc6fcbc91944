#pragma once

#include "tnotebook.h"
#include "userblocklibrary.h"

#include <QList>
#include <QString>

class OxDynamicDivider;
class OxMaterial;
class OxShaderDesignerTabLayout;
class OxShaderDesignerUI;
class QTreeWidgetItem;
class TMyGridViewItem;
class TOutlineItem;
class TShaderEditorOutline;
class TShaderView;
class VDShaderDef;

// The shader builder's notebook: the Catalog page with the library's
// category outline beside the gallery of the shown category, and the
// Designer page, on the tab bar while a shader is selected. It owns the
// library read from disk and the user blocks, and applies shaders to the
// scene. Panes make it through create(); a maker installed with setMaker
// builds another.
class TVandrelNotebook : public TNotebook {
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

    QWidget* catalogPage() const;
    QWidget* designerPage() const;
    // The designer on the designer page; null when there is none.
    virtual OxShaderDesignerUI* designerUI() const;
    virtual bool hasGallery() const { return true; }
    // The definition of the gallery's current item, or null.
    virtual VDShaderDef* selectedDefinition() const;
    // The category folder the gallery shows, or null.
    virtual VDShaderDef* shownCategory() const;
    // The gallery's pseudo-definition "Reset Shader".
    VDShaderDef* resetEntry() const;
    virtual const TUserBlockList& userBlocks() const { return m_userBlocks; }
    // Reads the whole library from disk again, keeping the current category.
    virtual void fillCategories();
    // Applies, adds or resets `definition` (see the modes of the gallery's menu).
    virtual void applyShader(VDShaderDef* definition, int mode);

    TShaderEditorOutline* outline() const { return m_outline; }
    TShaderView* gallery() const { return m_gallery; }
    const QList<VDShaderDef*>& topCategories() const { return m_topCategories; }
    TOutlineItem* topCategoryItem(int definitionType) const;

Q_SIGNALS:
    void currentChanged(QWidget* page);

public Q_SLOTS:
    void newShaderFolder(QString folderName);
    void removeShaderFolder(VDShaderDef* removedItem);
    void renameShaderFolder(VDShaderDef* definition, QString newName);
    void OutlineDblclk(QTreeWidgetItem* Sender);
    void categoryChanged(QTreeWidgetItem* item);
    void OutlineChanged(QObject* Sender);
    void ShaderDoubleClicked(TMyGridViewItem* Sender, int data);
    void shaderViewSelectionChanged(TMyGridViewItem* item);

protected:
    QWidget* m_catalog;
    QWidget* m_designer;

private:
    void addCategory(int type, VDShaderDef* category);
    void createOutlineItems(VDShaderDef* folder, TOutlineItem* item);
    void removeDesignerTab();

    // The steps of applyShader after the targets are known.
    void resetShader(VDShaderDef* entry, int mode);
    bool askVolumeSlot(VDShaderDef* definition, int mode, int& slot, QString& cameraName);
    bool compileIfOutOfDate(VDShaderDef* definition, int mode, int slot);
    void dispatch(VDShaderDef* definition, int mode, int slot, const QString& cameraName);

    TShaderEditorOutline* m_outline = nullptr;
    TShaderView* m_gallery = nullptr;
    OxDynamicDivider* m_divider = nullptr;
    OxShaderDesignerTabLayout* m_designerLayout = nullptr;
    QList<VDShaderDef*> m_topCategories;
    TOutlineItem* m_topItems[8] = {};
    TUserBlockList m_userBlocks;
    QList<OxMaterial*> m_materials;
};
