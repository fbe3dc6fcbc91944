#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// What compilation needs of the designer's editor: the source of one root
// generated from the blocks on its canvas, and the compile-status callback
// through which the designer shows messages per root kind.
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
