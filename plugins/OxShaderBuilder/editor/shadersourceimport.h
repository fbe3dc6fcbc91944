#pragma once

class TShaderEditorClient;

// Turns a shading-language source the user picks into a macro block: the
// file is copied into the shader builder's import folder and compiled with
// the active renderer; the shader's description gives the block's inputs,
// the kit's shader information their storage flags and defaults, and the
// source its global code and body. With `addToRepository` the block becomes
// a user macro written to the macro folder (named after the file, with a
// number when that name is taken); with `addToCanvas` it joins the canvas.
// False when the user cancelled or a failure was shown.
bool importShaderSource(TShaderEditorClient* canvas, bool addToRepository, bool addToCanvas);

// The canvas's "macro from shader source": asks whether the block also goes
// to the repository, imports, and with the repository refreshes the user
// blocks and the designer's toolbox.
void macroFromShaderSource(TShaderEditorClient* canvas);
