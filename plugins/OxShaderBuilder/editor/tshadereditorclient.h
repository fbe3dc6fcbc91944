#pragma once

#include "canvasmenuentry.h"
#include "tblocklist.h"
#include "tgraphiccontrol.h"
#include "userblocklibrary.h"

#include <QPoint>
#include <functional>

class QImage;
class QMenu;
class QPixmap;
class TParameterBlock;
class TRootBlock;
class TShaderBlock;
class TShaderEditor;
class TShaderInput;
class TShaderOutput;
class VDShaderDef;

// The drawing surface of the designer: it shows the block network of one
// definition, and turns pointer gestures, keys and its context menu into
// edits of that network. It works on a copy of the definition's blocks,
// which the container writes back when it saves.
class TShaderEditorClient : public TGraphicControl {
    Q_OBJECT
public:
    // What is under a canvas point: a block and, on it, at most one port.
    struct Hit {
        TShaderBlock* block = nullptr;
        TShaderInput* input = nullptr;
        TShaderOutput* output = nullptr;
        int index = -1;
    };

    // The dialogs and operations that are made elsewhere; an empty hook does nothing.
    struct Hooks {
        // Run a block's dialog for the block; true when the block was changed.
        std::function<bool(TShaderBlock* block, QWidget* parent)> userParametersDialog;
        std::function<bool(TShaderBlock* block, QWidget* parent)> macroParametersDialog;
        std::function<bool(TShaderBlock* block, QWidget* parent)> renderTimeScriptDialog;
        // The new-parameter dialog for a new parameter output, pre-filled from
        // the input; true when accepted (the output then holds the choices).
        std::function<bool(TShaderOutput* output, TShaderInput* input, QWidget* parent)> newParameterDialog;
        // Collapses the network feeding the input into a macro of that name.
        std::function<bool(const QString& name, TShaderInput* input, TBlockList& blocks, TUserBlockList* repository)>
            createMacroFromInput;
        // Imports a shading-language source as a macro block onto the canvas.
        std::function<void(TShaderEditorClient* canvas)> macroFromShaderSource;
    };
    static Hooks& hooks();

    TShaderEditorClient(QWidget* parent, TShaderEditor* owner);
    ~TShaderEditorClient() override;

    void paint(QPainter* painter, int x, int y, int width, int height) override;

    // The canvas point of a widget position.
    QPoint toCanvas(const QPoint& widgetPosition) const;
    Hit blockAt(const QPoint& canvasPoint) const;
    // The block under the point and the first of its ports hit there.
    Hit portAt(const QPoint& canvasPoint) const;
    // Whether output may feed input: the type rules, then no loop and no
    // connection twice.
    bool canConnect(const TShaderOutput* output, const TShaderInput* input) const;

    // Takes the block, marks the network modified and repaints.
    void addBlock(TShaderBlock* block);
    // As addBlock for a new block, moved first from its place to the nearest
    // one, rightwards and then row by row, that is clear of every other block.
    void addNewBlock(TShaderBlock* block);
    // Index 133 asks the owner for a new user variable; any other index
    // creates the built-in block of that index at the canvas point.
    void createBlockAt(int index, const QPoint& canvasPoint);
    TRootBlock* findRootBlock(qint32 rootKind) const;
    TParameterBlock* findParameterBlock() const;
    // The root block of the definition's main root kind, or none.
    TRootBlock* findMainRootBlock() const;

    // Takes the pointer's place for the context menu (widget position and
    // global position) and finds the block and port there.
    void prepareContextMenu(const QPoint& widgetPosition, const QPoint& globalPosition);
    // The entries of the context menu for the state prepareContextMenu left.
    QList<CanvasMenuEntry> contextMenuEntries() const;
    // The entries as a menu whose actions call this canvas's slots.
    void fillMenu(QMenu* menu, const QList<CanvasMenuEntry>& entries);

    // The block copies shared by every canvas of the process.
    static const TBlockList& blockClipboard();

    // The state the container reads and writes directly.
    QImage* previewImage = nullptr;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    QPoint menuPosition;
    TShaderEditor* owner;
    int mode = 0;
    float zoom = 1.0f;
    TBlockList blocks;
    TBlockList selection;
    QPoint pointer;
    TShaderBlock* pressedBlock = nullptr;
    TShaderInput* pressedInput = nullptr;
    TShaderOutput* pressedOutput = nullptr;
    QPoint dragOrigin;
    QPixmap* backBuffer = nullptr;
    bool modified = false;

signals:
    void extentsUpdated();

public slots:
    void zoomIn();
    void zoomOut();
    void zoomNormal();
    void doSetupColorsDlg();
    void doHelp();
    void removeConnection();
    void doAnnotateDlg();
    void removeBlock();
    void doUserParametersDlg();
    void doUserParametersDefault();
    void doMacroParametersDlg();
    void doRenderTimeScriptDlg();
    void shadowPassClicked();
    void beautyPassClicked();
    void bothPassesClicked();
    void copyBlocks();
    void pasteBlocks();
    void removeBlocks();
    void alignBlocksLeft();
    void alignBlocksTop();
    void alignBlocksRight();
    void alignBlocksBottom();
    void ioprops();
    void createMacroFromInput();
    void createUserParameter();
    void createNewBlock(bool checked);
    void createNewUserBlock(bool checked);
    void createNewOutputBlock(bool checked);
    void createNewSubOutputBlock(int which);
    void createNewSubOutputBlock(int which, QPoint P);
    void createNewRenderTimeBlock();
    TBlockList* getBlocks();
    void doMacroFromShaderSource();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    VDShaderDef* shaderDef() const;
    // The canvas point of the stored global menu position.
    QPoint menuCanvasPosition() const;
    // Places a block made from the menu at the menu position and adds it.
    void placeBlock(TShaderBlock* block);
    // The parameter block or main root block `block` is, as the message
    // shown when the operation may not take it alone; empty for other blocks.
    QString protectedBlockText(const TShaderBlock* block, const char* parameterText, const char* rootText) const;
    void setPasses(qint32 passes);
    // Clears the pressed block and ports, which a deletion may have destroyed.
    void forgetPressed();
    void finishLiveDrag();
    void runBlockDialog(const std::function<bool(TShaderBlock*, QWidget*)>& dialog);
    void paintLiveWire(QPainter& painter);
    // The menu data of the action that called the running slot.
    int senderData() const;
    // Selected blocks aligned to the first one: `place` sets a block's position from the reference.
    void alignSelection(const std::function<void(TShaderBlock* block, const TShaderBlock* reference)>& place);
    QList<CanvasMenuEntry> newBlockEntries() const;
};
