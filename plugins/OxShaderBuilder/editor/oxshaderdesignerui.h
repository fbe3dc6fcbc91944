#pragma once

#include "tnotebook.h"
#include "tshadereditor.h"
#include "userblocklibrary.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>

class OxDynamicDivider;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;
class TNotebookPage;
class TOutline;
class TOutlineItem;
class TShaderEditorClient;
class TShaderPreview;
class TUserBlock;
class VDShaderDef;

// The designer of one definition's block network, built on a parent widget:
// the block repository with the preview above it, the container with its
// canvas and command buttons, one read-only page per shader root showing its
// generated code, and the log. It also makes, renames, duplicates, deletes,
// edits and exports the user's function and macro blocks.
class OxShaderDesignerUI : public QObject {
    Q_OBJECT
public:
    // Operations made elsewhere; an empty hook does nothing.
    struct Hooks {
        // Imports a shading-language source as a user macro of the repository.
        std::function<void(TShaderEditorClient* canvas)> importShaderSource;
    };
    static Hooks& hooks();

    // The number of code pages.
    static constexpr int codePageCount = 9;

    explicit OxShaderDesignerUI(QWidget* parent);
    ~OxShaderDesignerUI() override;

    // Whether the edited network has unsaved changes.
    virtual bool isModified() const;
    // Shows `definition`'s network (the empty designer for null) and the
    // code pages of its type.
    virtual void loadShaderDef(VDShaderDef* definition, const TUserBlockList& userBlocks);
    // Asks to save unsaved changes; false when saving or compiling failed.
    virtual bool querySaveChanges(QWidget* parent);
    void setTabTitles();

    // Fills `view` with the built-in blocks, the repository's user blocks
    // and, for surfaces, the output roots, keeping open groups and the
    // current item.
    static void fillBlockToolbox(TOutline* view, const TUserBlockList* repository, qint32 definitionType);
    // Asks a name and type and adds a user variable block to the canvas.
    static void newUserVariable(TShaderEditorClient* canvas);

    // The container's per-root message and log callbacks.
    void showCompileMessage(TShaderEditor* editor, const QString& text, qint32 rootKind);
    void appendLog(TShaderEditor* editor, const QString& text);

    // The repository's context menu for an item; null when it has none.
    QMenu* createToolBoxMenu(QTreeWidgetItem* item);

    QVBoxLayout* getMainLayout() const { return mainLayout; }
    TShaderPreview* getPreview() const { return preview; }
    OxDynamicDivider* getPreviewDivider() const { return previewDivider; }
    TOutline* getBlocksView() const { return blocksView; }
    TShaderEditor* getShaderEditor() const { return editor; }
    TNotebook* getNotebook() const { return notebook; }
    QPlainTextEdit* getCodeView(int page) const { return codeViews[page]; }
    QPlainTextEdit* getLog() const { return log; }

public slots:
    void toolBoxItemClicked(QTreeWidgetItem* i, QPoint pt, int col);
    void toolBoxRightMouseDown(QTreeWidgetItem* i, QPoint pt, int col);
    void toolRename();
    void toolAdd();
    void toolDuplicate();
    void toolDelete();
    void toolprops();
    void toolHelp();
    void newTool();
    void newToolFromShaderSource();
    void browseToFolder();
    void exportXML();
    void compile();
    void render();
    void renderThumb();
    void save();

private:
    // The code-tab handler: a code page that becomes current shows its root's source.
    void notebookPageChanged(TNotebook* changed);
    void reloadRepository();
    TOutlineItem* currentItem() const;
    // The user block a repository item holds, or none.
    static TUserBlock* userBlockOf(const QTreeWidgetItem* item);
    // The current item's user block, or none.
    TUserBlock* currentUserBlock() const;
    // The kind code a "User" header stands for (1 or 169), or 0 for any other item.
    qint32 currentUserHeader() const;
    // A name that equals a catalogue name or a user block's is refused with a message.
    bool refusesBlockName(const QString& name) const;
    // Asks a block name with the prompt until one is not refused; null when cancelled.
    QString askFreeName(const QString& caption, const QString& prompt, const QString& defaultText) const;
    void createUserBlock(qint32 kindCode);

    QVBoxLayout* mainLayout;
    TShaderPreview* preview;
    OxDynamicDivider* previewDivider;
    OxDynamicDivider* editorDivider;
    TOutline* blocksView;
    QPointer<TShaderEditor> editor;
    QPointer<TNotebook> notebook;
    TNotebookPage* networkPage;
    QPushButton* compileButton;
    QPushButton* saveButton;
    QPushButton* renderButton;
    QPushButton* thumbnailButton;
    QWidget* codePages[codePageCount];
    QPlainTextEdit* codeViews[codePageCount];
    bool codePageShown[codePageCount] = {};
    QString codePageTitles[codePageCount];
    QWidget* logPage;
    QPlainTextEdit* log;
    // The repository the notebook owns and this designer reloads.
    TUserBlockList* repository = nullptr;
};
