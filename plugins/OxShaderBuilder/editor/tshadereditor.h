#pragma once

#include "tgraphiccontrol.h"
#include "userblocklibrary.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <functional>

class QGroupBox;
class TOutline;
class TScrollBar;
class TShaderEditorClient;
class TShaderPreview;
class VDShaderDef;

// The designer's container: the canvas of one definition's network between
// two scroll bars, and the commands that leave the canvas (compile, render a
// preview or a thumbnail, save). Compilation asks it for the source of each
// root, and it reports through its owner's log and per-root message views.
class TShaderEditor : public TGraphicControl {
    Q_OBJECT
public:
    // Called with the editor (or none), a text and a root kind; with no
    // editor and a null text it empties the messages of that root kind, or
    // of every kind for 0.
    using CompileStatusCallback = std::function<void(TShaderEditor* editor, const QString& text, qint32 rootKind)>;
    // Called with the editor (or none) and a text for the log; with no
    // editor and a null text it empties the log.
    using LogCallback = std::function<void(TShaderEditor* editor, const QString& text)>;

    explicit TShaderEditor(QWidget* parent = nullptr, TOutline* toolboxView = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TShaderEditor() override;

    // Shows `definition` (or nothing) on the canvas with `repository` as the
    // user blocks, and refills the toolbox for its type.
    void setShaderDef(VDShaderDef* definition, TUserBlockList* repository);

    // Generates the source of the canvas's root of `rootKind` into `source`;
    // false when generation failed (the failing block is then selected).
    virtual bool generateShaderSource(QString& source, qint32 rootKind);

    // What the canvas reads of its owner.
    // The edited definition; none when nothing is loaded.
    virtual VDShaderDef* getShaderDef() const { return definition; }
    // The block repository; none when there is none.
    virtual TUserBlockList* getUserBlocks() const { return repository; }
    // The parent of the canvas's block dialogs.
    virtual QWidget* getParentWidget() const;
    // Recomputes the scroll ranges after the canvas's blocks moved.
    virtual void updateScrollRanges();
    // Refills the block toolbox for a definition type.
    virtual void fillBlockToolbox(qint32 definitionType);
    // Creates a user variable block on the canvas through the new-variable dialog.
    virtual void newUserVariable(TShaderEditorClient* canvas);

    void setCompileStatusCallback(CompileStatusCallback callback) { compileStatus = std::move(callback); }
    bool hasCompileStatusReceiver() const { return static_cast<bool>(compileStatus); }
    void reportCompileStatus(TShaderEditor* editor, const QString& text, qint32 rootKind) const
    {
        if (compileStatus)
            compileStatus(editor, text, rootKind);
    }
    void setLogCallback(LogCallback callback) { log = std::move(callback); }
    // The widget whose viewport renders go to; none renders through the active viewport.
    void setPreviewHolder(TShaderPreview* holder) { previewHolder = holder; }

    TShaderEditorClient* getCanvas() const { return canvas; }
    TScrollBar* getVerticalScrollBar() const { return verticalBar; }
    TScrollBar* getHorizontalScrollBar() const { return horizontalBar; }
    // The file renders are written to.
    static QString renderFileName();
    // True when the last compile succeeded on the network as the canvas
    // shows it now: compiling again would change nothing.
    bool isCompiledAsShown() const;

public slots:
    bool compile();
    void render();
    void renderThumbnail();
    void horizontalScroll();
    void verticalScroll();
    bool save();
    void clientExtentsUpdated();

private:
    // Renders the scene into the render file; false when no file came of it.
    bool renderPreviewFile();
    // The compiled surface shader `shaderFile` on the preview ball at the
    // tiles' size; null, with a line in the log, when it cannot be rendered.
    QImage renderSwatch(const QString& shaderFile);
    // Writes the canvas's network and preview into the definition and saves
    // it; on failure the definition keeps its blocks and thumbnail.
    bool writeDefinition();

    VDShaderDef* definition = nullptr;
    TShaderEditorClient* canvas;
    TScrollBar* verticalBar;
    TScrollBar* horizontalBar;
    LogCallback log;
    CompileStatusCallback compileStatus;
    TUserBlockList* repository = nullptr;
    TOutline* toolboxView;
    TShaderPreview* previewHolder = nullptr;
    // The sources by root kind of the compile running, and of the last one that succeeded.
    QMap<qint32, QString> generatedSources;
    QMap<qint32, QString> compiledSources;
};
