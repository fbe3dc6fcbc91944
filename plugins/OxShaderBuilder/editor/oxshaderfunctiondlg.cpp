/*
 * Builds the function-block form by adding one labelled code field to the lower area of the shared
 * user-block form.
 */
#include "oxshaderfunctiondlg.h"

#include "editorforms.h"
#include "tmyftextedit.h"

#include <QLabel>
#include <QVBoxLayout>

using editorforms::named;

namespace {

// The context is the base class's, because its languageChange() translates these texts with its
// own tr().
const OxUserBlockEditorDlg::FormTexts functionFormTexts{
    "OxShaderFunctionDlg",
    QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "Shader Builder : Function Block Editor"),
    {QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "default"), QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "output")},
    QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "Function Result:")};

} // namespace

OxShaderFunctionDlg::OxShaderFunctionDlg(QWidget* parent) : OxUserBlockEditorDlg(parent, functionFormTexts)
{
    placeRequiredBlocks(4);
    QWidget* codeArea = m_codeLayout->parentWidget();
    m_codeLabel = named(new QLabel(codeArea), "m_codeLabel");
    fcode = named(new TMyFTextEdit(codeArea), "fcode");
    fcode->setMinimumHeight(150);
    m_codeLayout->addWidget(m_codeLabel);
    m_codeLayout->addWidget(fcode);
    // This must stay last: it calls languageChange(), which uses m_codeLabel.
    finishForm();
}

void OxShaderFunctionDlg::languageChange()
{
    OxUserBlockEditorDlg::languageChange();
    m_codeLabel->setText(tr("Code:"));
}
