/*
 * Shows one folder's shaders as icons and starts editing, creating and compiling them. showFolder
 * refills the icon view from the folder's children, and the buttons and double clicks then work on
 * the view's current item or on the shown folder. Picks and applied shaders are passed on as
 * signals. The folders, shaders and user block list belong to others and must outlive their use
 * here; only the reset entry is owned.
 */
#include "tshaderview.h"

#include "newshaderdef.h"
#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxquestions.h"
#include "oxshaderdesignerdlg.h"
#include "oxshaderdesignerui.h"
#include "shaderapplycalls.h"
#include "tbutton.h"
#include "tmygridview.h"
#include "tmygridviewitem.h"
#include "vdshaderdef.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QStyle::StandardPixmap placeholderPixmap = QStyle::StandardPixmap(QStyle::SP_CustomBase + 2);
}

TShaderView::TShaderView(QWidget* parent, const TUserBlockList* userBlocks)
    : TGraphicControl(parent),
      m_resetDefinition(std::make_unique<VDShaderDef>(QStringLiteral("Reset Shader"), QStringLiteral("<>"), QStringLiteral("<>"),
                                                      VDShaderDef::CategoryFolder)),
      m_userBlocks(userBlocks)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    addButton(row, tr("New Shader..."), tr("New Shader"), tr("Creates a new Shader in the current Shader Category."), 1);
    addButton(row, tr("Compile Network"), tr("Compile Network"), tr("Compiles the Shader and generates the associated scripts."),
              3);
    rowLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(row);
    m_iconView = new TMyGridView(this, this);
    m_iconView->setMinimumSize(100, 100);
    layout->addWidget(m_iconView);
    connect(m_iconView, &TMyGridView::gridItemClicked, this, &TShaderView::selectionChanged);
    connect(m_iconView, &TMyGridView::gridItemDoubleClicked, this, &TShaderView::ShaderDoubleClicked);
    connect(m_iconView, &TMyGridView::shaderApplied, this, &TShaderView::applyShader);
}

// The icons point at definitions, the reset entry among them, so they go first. showFolder gave
// the reset entry a parent without making it a child, and that link is cut before the entry is
// destroyed.
TShaderView::~TShaderView()
{
    m_iconView->clear();
    m_resetDefinition->parent = nullptr;
}

TButton* TShaderView::addButton(QWidget* row, const QString& text, const QString& helpTitle, const QString& help, int tag)
{
    auto* button = new TButton(row);
    button->setText(text);
    button->setWhatsThis(QStringLiteral("<b>%1</b><br>%2").arg(helpTitle, help));
    button->setProperty("tag", tag);
    // Tag 1 connects to newShaderClicked and any other value, such as the 3 of Compile Network, to
    // compileClicked.
    connect(button, &QPushButton::clicked, this, tag == 1 ? &TShaderView::newShaderClicked : &TShaderView::compileClicked);
    row->layout()->addWidget(button);
    return button;
}

void TShaderView::showFolder(VDShaderDef* folder)
{
    // Each suspendUpdates needs its resumeUpdates, on the early return for a null folder as well.
    m_iconView->suspendUpdates();
    m_iconView->clear();
    m_folder = nullptr;
    if (!folder) {
        m_iconView->resumeUpdates();
        return;
    }
    if (folder->type == VDShaderDef::TopCategory) {
        // The reset entry keeps a pointer to this pixmap, so it is static and outlives the call;
        // its content is fetched again from the current style each time.
        static QPixmap resetIcon;
        resetIcon = QApplication::style()->standardPixmap(placeholderPixmap);
        m_resetDefinition->icon = &resetIcon;
        m_resetDefinition->parent = folder;
        m_resetDefinition->categoryType = folder->categoryType;
        // In character order "!" comes before digits and letters, which puts this entry ahead of
        // names that start with those.
        m_iconView->addShaderItem(m_resetDefinition.get())->setSortKey(QStringLiteral("!"));
    }
    if (folder->children)
        for (VDShaderDef* child : qAsConst(*folder->children))
            if (child->type != VDShaderDef::CategoryFolder)
                m_iconView->addShaderItem(child);
    m_iconView->resumeUpdates();
    m_folder = folder;
    m_iconView->setCurrentShaderItem(static_cast<TMyGridViewItem*>(folder->galleryItem));
    m_iconView->refresh();
}

void TShaderView::openDesigner(VDShaderDef* definition)
{
    // The reset entry is built as a CategoryFolder, so it is turned away here too.
    if (!definition || definition->type == VDShaderDef::CategoryFolder)
        return;
    OxShaderDesignerDlg dialog(oxApp ? oxApp->getDialogParent() : nullptr);
    dialog.setWindowTitle(QStringLiteral("Shader Builder : Designer (%1)").arg(definition->getName()));
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.designer()->loadShaderDef(definition, *m_userBlocks);
    OxQuestions::execDialog(&dialog);
    // The definition lives on after the dialog, so its attachment is dropped while the dialog
    // still exists.
    definition->designerAttachment.reset();
}

void TShaderView::ShaderDoubleClicked(TMyGridViewItem* Sender)
{
    if (!Sender)
        return;
    const qint32 type = Sender->definition()->type;
    // Folders and the reset entry have nothing to edit, so a double click on them is sent on with
    // data 0 instead of opening the designer.
    if (type == VDShaderDef::CategoryFolder || type == VDShaderDef::TopCategory) {
        emit shaderViewClicked(Sender, 0);
        return;
    }
    openDesigner(Sender->definition());
    m_iconView->viewport()->update();
}

void TShaderView::applyShader(TMyGridViewItem* item, int data)
{
    emit shaderViewClicked(item, data);
}

void TShaderView::newShaderClicked()
{
    TMyGridViewItem* current = m_iconView->currentShaderItem();
    // With no current icon the shown folder is the target. The reset entry is no real place for a
    // shader, so its parent, the top category, stands in for it.
    VDShaderDef* target = current ? current->definition() : m_folder;
    if (target == m_resetDefinition.get())
        target = target->parent;
    if (!target)
        return;
    VDShaderDef* created = createNewShaderDef(target);
    if (!created)
        return;
    // The dialog runs until it is closed, so the icon is added only after the first edit.
    openDesigner(created);
    m_iconView->addShaderItem(created);
    m_iconView->refresh();
}

void TShaderView::compileClicked()
{
    TMyGridViewItem* current = m_iconView->currentShaderItem();
    if (!current)
        return;
    QString log;
    // The log is shown only on failure; a successful compile gives no message.
    if (!ShaderApplyCalls::current().compile(*current->definition(), *m_userBlocks, log))
        OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Shader Compile Error"),
                               QStringLiteral("Error compiling shader: ") + log);
}
