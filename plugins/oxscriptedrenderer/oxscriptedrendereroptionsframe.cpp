/*
 * Builds a panel with the render script's path on top and the properties of the renderer's
 * property holder below. Edits of the path go straight to the renderer, so there is nothing left
 * to apply later. When the holder signals a changed property tree, the list is emptied and filled
 * again, and a note takes its place while there are no properties.
 */
#include "oxscriptedrendereroptionsframe.h"

#include "oxapp.h"
#include "oxelement.h"
#include "oxfiledialog.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxpropertypanelist.h"
#include "oxscriptedrenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

struct OxScriptedRendererOptionsFrame::Private {
    // Borrowed and used without a check, so the renderer must stay alive as long as the frame is
    // in use.
    OxScriptedRenderer* renderer = nullptr;
    // This and the two widgets below are children of the frame, which deletes them; the struct
    // only points to them.
    OxPropertyPaneList* list = nullptr;
    QLineEdit* renderScript = nullptr;
    QLabel* noOptions = nullptr;
};

OxScriptedRendererOptionsFrame::OxScriptedRendererOptionsFrame(OxScriptedRenderer* renderer)
    : OxOptionsFrame(QStringLiteral("ScriptedRendererOptionsFrame"), nullptr, QString()), d(new Private)
{
    d->renderer = renderer;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The script row and the note keep the room of a dialog row; the list below fills the frame.
    auto* scriptRow = new QHBoxLayout;
    scriptRow->setContentsMargins(0, 0, 0, 6);
    scriptRow->addWidget(new QLabel(tr("Render Script:"), this));
    d->renderScript = new QLineEdit(renderer->getRenderScript(), this);
    d->renderScript->setObjectName(QStringLiteral("renderScript"));
    d->renderScript->setPlaceholderText(tr("The script that renders each frame"));
    // Leaves room for about 45 characters: at an average width of 7 pixels the field is at least
    // 315 pixels wide.
    d->renderScript->setMinimumWidth(d->renderScript->fontMetrics().averageCharWidth() * 45);
    scriptRow->addWidget(d->renderScript, 1);
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("chooseRenderScript"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Choose the render script"));
    scriptRow->addWidget(browse);
    layout->addLayout(scriptRow);
    // Connected after the field got its first text, so that text is not sent back to the renderer
    // as a change.
    connect(d->renderScript, &QLineEdit::textChanged, this, [this](const QString& file) { d->renderer->setRenderScript(file); });
    connect(browse, &QToolButton::clicked, this, &OxScriptedRendererOptionsFrame::chooseRenderScript);
    d->noOptions = new QLabel(tr("The render script adds its options here when it runs."), this);
    d->noOptions->setObjectName(QStringLiteral("noOptionsNote"));
    layout->addWidget(d->noOptions);
    d->list = new OxPropertyPaneList(this, QString());
    d->list->setFavoritesMode(false);
    d->list->setShowAllMode(true);
    d->list->setMouseOverSliders(false);
    // Needs both the note and the list, since it switches the visibility of the two.
    fill();
    layout->addWidget(d->list, 1);
    connect(renderer->getPropertyHolder(), &OxElement::propertyTreeChanged, this, &OxScriptedRendererOptionsFrame::refresh);
}

OxScriptedRendererOptionsFrame::~OxScriptedRendererOptionsFrame() = default;

void OxScriptedRendererOptionsFrame::fill()
{
    d->list->addPropertyGroups(d->renderer->getPropertyHolder()->getPropertyGroups(), false);
    d->list->finishUpdate();
    // Exactly one of the two is shown: with 0 properties the note, with 1 or more the list.
    const bool none = d->renderer->getPropertyHolder()->getNumProperties() == 0;
    d->noOptions->setVisible(none);
    d->list->setVisible(!none);
}

void OxScriptedRendererOptionsFrame::chooseRenderScript()
{
    const QString current = d->renderScript->text();
    const QString file = OxFileDialog::getOpenFileName(this, tr("Choose the render script"),
                                                       current.isEmpty() ? QString() : OxFileIO::getFilePath(current),
                                                       tr("Scripts (*.kya);;All Files (*)"));
    // An empty result keeps the current script. Otherwise setText fires textChanged, which hands a
    // new name to the renderer.
    if (!file.isEmpty())
        d->renderScript->setText(file);
}

void OxScriptedRendererOptionsFrame::refresh()
{
    // No rebuild while the application is closing.
    if (oxApp && oxApp->isClosing())
        return;
    // fill() only adds groups, so the list is reset first; otherwise a rebuild would add them on
    // top of the old ones.
    d->list->resetList();
    fill();
    updateGeometry();
}

void OxScriptedRendererOptionsFrame::applyChanges() {}

void OxScriptedRendererOptionsFrame::resetOptions()
{
    for (OxProperty* property : d->renderer->getPropertyHolder()->propertyList()) {
        // Only float and integer properties go back to their defaults; other types fail both casts
        // and keep their values, and the script path is not touched.
        if (auto* floatProperty = qobject_cast<OxFloatProperty*>(property))
            floatProperty->setValue(floatProperty->getDefaultValue());
        else if (auto* intProperty = qobject_cast<OxIntProperty*>(property))
            intProperty->setValue(intProperty->getDefaultValue());
    }
}
