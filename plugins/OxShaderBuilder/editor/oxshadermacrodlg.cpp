/*
 * Builds the macro-block form on top of the shared user-block form, adding a result name to the
 * upper grid and three code tabs to the lower area. The constructor creates the widgets without
 * texts and ends with finishForm(), which calls languageChange() to fill in labels and tab titles.
 */
#include "oxshadermacrodlg.h"

#include "editorforms.h"
#include "tmyftextedit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using editorforms::named;

namespace {

// A tab page named `name` holding only `editor`.
template <class Editor> Editor* addCodePage(QTabWidget* tabs, QWidget*& page, const char* name, const char* editorName)
{
    // The page is handed back through the reference, since languageChange() needs it to find the
    // tab again.
    page = named(new QWidget(tabs), name);
    auto* layout = new QVBoxLayout(page);
    auto* editor = named(new Editor(page), editorName);
    layout->addWidget(editor);
    tabs->addTab(page, QString());
    return editor;
}

// The texts are marked in the base class's context, where its tr() looks them up.
const OxUserBlockEditorDlg::FormTexts macroFormTexts{
    "OxShaderMacroDlg",
    QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "Shader Builder : Macro Block Editor"),
    {QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "default"), QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "varying"),
     QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "uniform"), QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "output"),
     QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "output varying"), QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "output uniform")},
    QT_TRANSLATE_NOOP("OxUserBlockEditorDlg", "Macro Result Type:")};

} // namespace

OxShaderMacroDlg::OxShaderMacroDlg(QWidget* parent) : OxUserBlockEditorDlg(parent, macroFormTexts)
{
    // Replaces the object name that the base constructor gave this label.
    m_defaultLabel->setObjectName(QStringLiteral("defaultValueLabel"));
    m_resultLabel->setObjectName(QStringLiteral("m_resultTypeLabel"));
    // The required blocks take rows 2 and 3, which leaves rows 4 and 5 for the result name, right
    // above the result type in rows 6 and 7.
    placeRequiredBlocks(2);
    QWidget* upper = m_parameterGrid->parentWidget();
    m_resultNameLabel = named(new QLabel(upper), "m_resultNameLabel");
    fresultname = named(new QLineEdit(upper), "fresultname");
    m_parameterGrid->addWidget(m_resultNameLabel, 4, 1, 1, 2);
    m_parameterGrid->addWidget(fresultname, 5, 1, 1, 2);

    m_codeTW = named(new QTabWidget(m_codeLayout->parentWidget()), "m_codeTW");
    fglobalcode = addCodePage<QTextEdit>(m_codeTW, globalCodeW, "globalCodeW", "fglobalcode");
    // Text pasted from a formatted source arrives as plain text.
    fglobalcode->setAcceptRichText(false);
    finitcode = addCodePage<TMyFTextEdit>(m_codeTW, initializationW, "initializationW", "finitcode");
    fevalcode = addCodePage<TMyFTextEdit>(m_codeTW, evaluationW, "evaluationW", "fevalcode");
    fevalcode->setMinimumHeight(150);
    m_codeLayout->addWidget(m_codeTW);
    finishForm();
}

void OxShaderMacroDlg::languageChange()
{
    OxUserBlockEditorDlg::languageChange();
    m_resultNameLabel->setText(tr("Macro Result Name:"));
    // Going through indexOf() ties each title to its page and not to a fixed tab position.
    m_codeTW->setTabText(m_codeTW->indexOf(globalCodeW), tr("Global Code"));
    m_codeTW->setTabText(m_codeTW->indexOf(initializationW), tr("Initialization Code"));
    m_codeTW->setTabText(m_codeTW->indexOf(evaluationW), tr("Evaluation Code"));
}
