#pragma once

#include "userblocklibrary.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;
class TShaderEditorClient;
class VDShaderDef;

// The designer's editor: what compilation needs of it (the source of one
// root generated from the blocks on its canvas, and the compile-status
// callback through which the designer shows messages per root kind), and
// what its canvas reads of its owner. The canvas's calls do nothing here.
class TShaderEditor {
public:
    // Called with the editor (or none), a text and a root kind; with no
    // editor and a null text it empties the messages of that root kind, or
    // of every kind for 0.
    using CompileStatusCallback = std::function<void(TShaderEditor* editor, const QString& text, qint32 rootKind)>;

    virtual ~TShaderEditor() = default;

    // Generates the source of the canvas's root of `rootKind` into `source`;
    // false when generation failed (the failing block is then selected).
    virtual bool generateShaderSource(QString& source, qint32 rootKind) = 0;

    // The edited definition; none when nothing is loaded.
    virtual VDShaderDef* getShaderDef() const { return nullptr; }
    // The block repository; none when there is none.
    virtual TUserBlockList* getUserBlocks() const { return nullptr; }
    // The parent of the canvas's block dialogs.
    virtual QWidget* getParentWidget() const { return nullptr; }
    // Recomputes the scroll ranges after the canvas's blocks moved.
    virtual void updateScrollRanges() {}
    // Refills the block toolbox for a definition type.
    virtual void fillBlockToolbox(qint32 definitionType) { Q_UNUSED(definitionType) }
    // Creates a user variable block on the canvas through the new-variable dialog.
    virtual void newUserVariable(TShaderEditorClient* canvas) { Q_UNUSED(canvas) }

    void setCompileStatusCallback(CompileStatusCallback callback) { compileStatus = std::move(callback); }
    bool hasCompileStatusReceiver() const { return static_cast<bool>(compileStatus); }
    void reportCompileStatus(TShaderEditor* editor, const QString& text, qint32 rootKind) const
    {
        if (compileStatus)
            compileStatus(editor, text, rootKind);
    }

private:
    CompileStatusCallback compileStatus;
};
