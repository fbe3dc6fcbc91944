/*
 * Runs the posing pane by picking, for the figure being posed, a template page and a bone-dynamics
 * file from the template library. Construction reads the library's defaults and then builds the
 * editor from them, so that order is fixed. Later changes of template go through showTemplate,
 * which records the file, signals it and renames the tab. The MDS switch is passed to the editor
 * and written into the saved-state script.
 */
#include "kinetra.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "bonedynamicsfile.h"
#include "cposeeditor.h"
#include "ctemplatelibrary.h"
#include "kinetrastatescript.h"
#include "oxapp.h"
#include "oxscript.h"
#include "oxskeleton.h"

// loadTemplates must come before createEditor, which hands the default file and label to the
// editor and its tab. The size hint is read after that, when the layout is in place; the pane is
// at least 200 by 300.
Kinetra::Kinetra() : OxPane(tr("Kinetra"))
{
    loadTemplates();
    createEditor();
    const QSize hint = minimumSizeHint();
    setMinimumSize(qMax(200, hint.width()), qMax(300, hint.height()));
    if (oxApp)
        connect(oxApp, &OxApp::saveStateScript, this, &Kinetra::saveState);
}

// The editor goes first, while the pane it reports to is whole.
Kinetra::~Kinetra()
{
    // Left to the QWidget destructor, the editor would go after this class's own members were
    // destroyed. Deleting a child widget also takes it from its parent, so it is not deleted
    // twice.
    delete m_editor;
}

OxSkeleton* Kinetra::figure() const
{
    // A QPointer turns null when the skeleton is destroyed, so callers must expect null even
    // without a figureChanged call.
    return m_figure;
}

void Kinetra::loadTemplates()
{
    m_library = std::make_unique<CTemplateLibrary>(QStringLiteral("Templates.kyx"));
    // On failure the default file, label and dynamics file stay empty, but the library object
    // exists for the later lookups.
    if (!m_library->loadTemplateSets())
        return;
    m_defaultTemplateFile = m_library->findTemplateFile(m_library->defaultSet(), m_library->defaultLabel());
    m_figureName.clear();
    if (!m_defaultTemplateFile.isEmpty())
        m_defaultTemplateLabel = m_library->findTemplateLabel(m_library->defaultSet(), m_defaultTemplateFile);
    m_currentDynamicsFile = m_library->defaultDynamicsFile();
    // Called directly, because useDynamicsFile would see the name just stored as current and
    // return.
    BoneDynamicsFile::createInstance()->useDynamicsFile(m_currentDynamicsFile, true);
}

// A second call would build a second page over the first: the pane has one editor.
void Kinetra::createEditor()
{
    if (m_editor)
        return;
    m_tabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    m_editor = new CPoseEditor(this, m_defaultTemplateFile, this);
    CPoseEditor::setCurrent(m_editor);
    m_tabs->addTab(m_editor, m_defaultTemplateLabel);
    m_currentTemplateFile = m_defaultTemplateFile;
    m_currentLabel = m_defaultTemplateLabel;
}

void Kinetra::showTemplate(const QString& file, const QString& label)
{
    m_currentTemplateFile = file;
    // The signal goes out between the two assignments: a directly connected slot reads the new
    // file but still the previous label.
    emit changeTemplates(file);
    m_currentLabel = label;
    m_tabs->setTabText(m_tabs->indexOf(m_editor), label);
}

void Kinetra::useDynamicsFile(const QString& file)
{
    if (file == m_currentDynamicsFile)
        return;
    m_currentDynamicsFile = file;
    BoneDynamicsFile::createInstance()->useDynamicsFile(file, true);
}

void Kinetra::figureChanged(OxSkeleton* skeleton, OxNode* node)
{
    // A change of node within the same figure stops here too and is not passed to the editor.
    if (skeleton == m_figure)
        return;
    m_figure = skeleton;
    if (!skeleton) {
        m_figureName.clear();
        return;
    }
    const QString name = skeleton->getName();
    // The part after the last underscore is dropped for the lookups: "Hero_2" gives "Hero", and a
    // name without an underscore is used whole.
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    m_figureName = cut < 0 ? name : name.left(cut);
    // The label now shown is tried first, so a new figure keeps the same kind of page where it has
    // one; the default label is the fallback.
    QString file = m_library->templateForFigure(m_figureName, m_currentLabel);
    if (file.isEmpty())
        file = m_library->templateForFigure(m_figureName, m_library->defaultLabel());
    if (!file.isEmpty() && file != m_currentTemplateFile) {
        showTemplate(file, m_library->labelForFigure(m_figureName, file));
        useDynamicsFile(m_library->dynamicsForFigure(m_figureName));
    }
    m_editor->selectBone(node);
}

void Kinetra::jumpToTemplate(const QString& label)
{
    // A label the figure has no template for leaves the page as it is. The dynamics file is not
    // touched by a jump.
    const QString file = m_library->templateForFigure(m_figureName, label);
    if (!file.isEmpty())
        showTemplate(file, label);
}

void Kinetra::resetTemplate()
{
    showTemplate(m_defaultTemplateFile, m_defaultTemplateLabel);
}

void Kinetra::saveState(OxScript& script)
{
    KinetraStateScript::addBanner(script, QStringLiteral("Corvid(Kinetra) Pane Tool State"));
    script.addLine(QStringLiteral("var o_kinetraPane = MainWindow.getPaneMgr().findPane( \"Kinetra\" );"), 0);
    script.addLine(QStringLiteral("if( o_kinetraPane != undefined ) {"), 0);
    // The script calls the setUseMDS slot by name, so renaming that slot would break scripts
    // already saved. The enclosing test skips the call when the pane is not found.
    script.addLine(QStringLiteral("\to_kinetraPane.setUseMDS( %1 );").arg(KinetraStateScript::boolText(m_editor->useMDS())), 0);
    script.addLine(QStringLiteral("}\n"), 0);
}

void Kinetra::setUseMDS(bool on)
{
    m_editor->setUseMDS(on);
}

void Kinetra::refresh() {}

void Kinetra::blockRefresh() {}

void Kinetra::unblockRefresh() {}
