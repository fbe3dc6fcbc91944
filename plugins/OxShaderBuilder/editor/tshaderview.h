#pragma once

#include "tgraphiccontrol.h"
#include "userblocklibrary.h"

#include <memory>

class TButton;
class TMyGridView;
class TMyGridViewItem;
class VDShaderDef;

// The gallery of the catalog: the "New Shader..." and "Compile Network"
// buttons above the icons of the shown folder's shaders. It owns the reset
// item ("Reset Shader"), listed first in a top category.
class TShaderView : public TGraphicControl {
    Q_OBJECT
public:
    TShaderView(QWidget* parent, const TUserBlockList* userBlocks);
    ~TShaderView() override;

    // Shows the shaders of `folder`; null shows nothing.
    void showFolder(VDShaderDef* folder);
    VDShaderDef* resetDefinition() const { return m_resetDefinition.get(); }
    VDShaderDef* shownFolder() const { return m_folder; }
    TMyGridView* iconView() const { return m_iconView; }
    const TUserBlockList& userBlocks() const { return *m_userBlocks; }
    // Edits `definition` in a designer dialog of its own.
    void openDesigner(VDShaderDef* definition);

Q_SIGNALS:
    void shaderViewClicked(TMyGridViewItem* sender, int data);
    void shaderViewOutlineChanged(QObject* sender);
    void selectionChanged(TMyGridViewItem* item);

public Q_SLOTS:
    void ShaderDoubleClicked(TMyGridViewItem* Sender);
    void applyShader(TMyGridViewItem* item, int data);
    void newShaderClicked();
    void compileClicked();

private:
    TButton* addButton(QWidget* row, const QString& text, const QString& helpTitle, const QString& help, int tag);

    TMyGridView* m_iconView;
    std::unique_ptr<VDShaderDef> m_resetDefinition;
    VDShaderDef* m_folder = nullptr;
    const TUserBlockList* m_userBlocks;
};
