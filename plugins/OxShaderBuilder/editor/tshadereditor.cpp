/*
 * Edits a working copy of a definition's network and carries it to the compiler, the renderer and
 * the saved definition. setShaderDef copies the blocks onto the canvas, edits change that copy,
 * and save copies them back through writeDefinition. While compile runs, generateShaderSource
 * stores one source per root kind in generatedSources; a success turns them into compiledSources,
 * which isCompiledAsShown compares with newly generated text. renderThumbnail uses that answer to
 * decide whether a compile must come first. Scroll bars and canvas offsets are tied together by
 * clientExtentsUpdated and the two scroll slots.
 */
#include "tshadereditor.h"

#include "ox3dviewport.h"
#include "ox3dviewrenderhandler.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxclassfactory.h"
#include "oxmessagebox.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxshaderdesignerui.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "shaderbuilderpaths.h"
#include "shadercompilation.h"
#include "tblocklist.h"
#include "tmygridviewitem.h"
#include "trootblock.h"
#include "tscrollbar.h"
#include "tshaderblock.h"
#include "tshadereditorclient.h"
#include "tshaderpreview.h"
#include "vdshaderdef.h"

#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QVBoxLayout>
#include <memory>

namespace {

QWidget* containerMessageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// The 3-D view renders are taken from: the holder's, else the active one; none headless.
Ox3DViewport* renderViewport(const TShaderPreview* holder)
{
    OxViewport* viewport = holder ? holder->getViewport() : nullptr;
    // The active viewport is consulted when there is no holder; a holder without a viewport yields
    // no view.
    if (!holder && oxApp && oxApp->getViewportMgr())
        viewport = oxApp->getViewportMgr()->getActiveViewport();
    return viewport ? viewport->get3DViewport() : nullptr;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TShaderEditor::TShaderEditor(QWidget* parent, TOutline* toolboxView, Qt::WindowFlags flags)
    : TGraphicControl(parent, nullptr, flags), toolboxView(toolboxView)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* group = new QGroupBox(this);
    QPalette groupPalette = group->palette();
    groupPalette.setColor(QPalette::Window, groupPalette.color(QPalette::Base));
    group->setPalette(groupPalette);
    group->setAutoFillBackground(true);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The canvas asks this editor for its definition while it is being built; that is still null
    // here, so the canvas starts empty until setShaderDef runs.
    canvas = new TShaderEditorClient(group, this);
    verticalBar = new TScrollBar(group, true);
    horizontalBar = new TScrollBar(group, false);
    grid->addWidget(canvas, 0, 0);
    grid->addWidget(verticalBar, 0, 1);
    grid->addWidget(horizontalBar, 1, 0);
    layout->addWidget(group);
    connect(canvas, &TShaderEditorClient::extentsUpdated, this, &TShaderEditor::clientExtentsUpdated);
    connect(verticalBar, &QScrollBar::valueChanged, this, &TShaderEditor::verticalScroll);
    connect(horizontalBar, &QScrollBar::valueChanged, this, &TShaderEditor::horizontalScroll);
    // Reads the canvas and sets both bars, so it has to follow the creation of all three.
    clientExtentsUpdated();
}

// Qt deletes the child widgets in the base destructor, after this class's members are gone, so the
// canvas's destructor must not call back into the editor.
TShaderEditor::~TShaderEditor() = default;

QString TShaderEditor::renderFileName()
{
    return getShaderBuilderDataPath() + QStringLiteral("/Shaders/render.png");
}

QWidget* TShaderEditor::getParentWidget() const
{
    return containerMessageParent();
}

void TShaderEditor::setShaderDef(VDShaderDef* shown, TUserBlockList* blocks)
{
    definition = shown;
    repository = blocks;
    // Sources of the previous definition must not make isCompiledAsShown true for the new one.
    compiledSources.clear();
    delete canvas->previewImage;
    canvas->previewImage = nullptr;
    // The selection points into the block list, so it is emptied before those blocks are deleted.
    canvas->selection.clear();
    deleteBlocks(canvas->blocks);
    canvas->modified = false;
    if (definition) {
        copyNetwork(canvas->blocks, definition->blocks);
        if (!definition->thumbnail.isEmpty()) {
            auto image = std::make_unique<QImage>();
            // Data that is no readable PNG leaves the canvas without a picture; the unique_ptr
            // then frees the image.
            if (image->loadFromData(definition->thumbnail, "PNG"))
                canvas->previewImage = image.release();
        }
    }
    // The ranges follow the new network again once its first paint has measured it.
    clientExtentsUpdated();
    fillBlockToolbox(definition ? definition->type : 0);
    canvas->update();
    update();
}

bool TShaderEditor::generateShaderSource(QString& source, qint32 rootKind)
{
    TShaderBlock* failing = nullptr;
    // The leading :: picks the free generator; without it the name would find this member.
    const bool generated = ::generateShaderSource(canvas->blocks, repository, source, &failing, rootKind);
    if (generated) {
        generatedSources.insert(rootKind, source);
        reportCompileStatus(this, source, rootKind);
    } else if (failing) {
        // The failing block joins the selection once, so the user sees where generation stopped.
        if (!canvas->selection.contains(failing))
            canvas->selection.append(failing);
        canvas->update();
    }
    return generated;
}

bool TShaderEditor::compile()
{
    if (log)
        log(nullptr, QString());
    QString text;
    // Roots left from an earlier run would otherwise count as part of this compile.
    generatedSources.clear();
    const bool compiled = definition && compileShaderDef(*definition, canvas->blocks, repository, text, this);
    // A failure empties the map, so isCompiledAsShown stays false until a compile succeeds.
    compiledSources = compiled ? generatedSources : QMap<qint32, QString>();
    // A compiler that succeeds says nothing; the log says how the run ended
    // and that a compile does not save the network.
    const QString name = definition ? definition->getName() : QString();
    text += QLatin1Char('\n') + (compiled ? tr("Shader %1 compiled.") : tr("Shader %1 did not compile.")).arg(name);
    if (compiled && canvas->modified)
        text += QLatin1Char('\n') + tr("The network has changes that are not saved yet: Save Network keeps them.");
    if (log)
        log(this, text);
    if (!compiled)
        OxMessageBox::critical(containerMessageParent(), QStringLiteral("Shader Compile Error"),
                               QStringLiteral("Error compiling shader"), QMessageBox::Ok);
    return compiled;
}

// Judges by generated text, not by the modified flag: a change that leaves the sources identical
// still counts as compiled. It calls the free generator, so selection, generatedSources and
// message views stay untouched.
bool TShaderEditor::isCompiledAsShown() const
{
    if (compiledSources.isEmpty())
        return false;
    for (auto compiled = compiledSources.cbegin(); compiled != compiledSources.cend(); ++compiled) {
        QString source;
        TShaderBlock* failing = nullptr;
        if (!::generateShaderSource(canvas->blocks, repository, source, &failing, compiled.key()) || source != compiled.value())
            return false;
    }
    return true;
}

bool TShaderEditor::renderPreviewFile()
{
    Ox3DViewport* viewport = renderViewport(previewHolder);
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    // Without a view there is nothing to render from: the preview stays as it was.
    if (!viewport || !renderer)
        return false;
    const QString file = renderFileName();
    forceDirectories(getShaderBuilderDataPath() + QStringLiteral("/Shaders"));
    // An older picture must not pass for this render's.
    QFile::remove(file);
    Ox3DViewRenderHandler handler(viewport, oxScene ? oxScene->getTime() : 0, file);
    const std::unique_ptr<OxCamera> camera = viewport->makeRenderCamera();
    renderer->render(&handler, camera.get(), OxRenderOptions());
    // The render call's outcome is not read here; the presence of the file decides.
    return QFile::exists(file);
}

void TShaderEditor::render()
{
    renderPreviewFile();
}

void TShaderEditor::renderThumbnail()
{
    // The swatch shows the network as the canvas shows it: compiled first when it changed.
    if (!definition || (!isCompiledAsShown() && !compile()))
        return;
    QImage swatch = renderSwatch(installedShaderFile(*definition, definition->name));
    if (swatch.isNull())
        return;
    // The old picture goes once the new swatch is known to be good, so a failed render keeps it.
    delete canvas->previewImage;
    canvas->previewImage = new QImage(std::move(swatch));
    if (TRootBlock* root = canvas->findMainRootBlock()) {
        root->calcSize(canvas->previewImage, nullptr);
        // The next paint fits the labels around the new picture.
        root->sizeStale = true;
    }
    // The picture is saved with the network by writeDefinition, so it counts as an unsaved change.
    canvas->modified = true;
    canvas->update();
}

QImage TShaderEditor::renderSwatch(const QString& shaderFile)
{
    // The shader mixer's preview ball, which the catalog's other swatches show too.
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(QStringLiteral("OxPreviewNode")) : nullptr;
    // The node is reached by method name through Qt's meta-object system. invokeMethod returning
    // false means the call could not be made, while rendered carries the method's own answer, so
    // both are tested.
    const std::unique_ptr<QObject> preview(factory ? factory->newInstance() : nullptr);
    const QString file = getShaderBuilderDataPath() + QStringLiteral("/Shaders/swatch.tif");
    QFile::remove(file);
    bool rendered = false;
    if (!preview || !QMetaObject::invokeMethod(preview.get(), "setShaderPreview", Q_ARG(QString, shaderFile)) ||
        !QMetaObject::invokeMethod(preview.get(), "renderPreview", Q_RETURN_ARG(bool, rendered), Q_ARG(QString, file),
                                   Q_ARG(int, TMyGridViewItem::kThumbnailSide)) ||
        !rendered) {
        if (log)
            log(this, tr("No thumbnail: the shader mixer's preview could not render %1.").arg(shaderFile));
        return QImage();
    }
    // An unreadable file gives a null image, which renderThumbnail treats as a failure.
    return QImage(file);
}

void TShaderEditor::horizontalScroll()
{
    // One bar step is two pixels of offset, matching the halved maximum in clientExtentsUpdated: a
    // value of 50 gives an offset of 100.
    canvas->horizontalOffset = 2 * horizontalBar->value();
    canvas->update();
}

void TShaderEditor::verticalScroll()
{
    canvas->verticalOffset = 2 * verticalBar->value();
    canvas->update();
}

bool TShaderEditor::save()
{
    const bool saved = definition && writeDefinition();
    if (saved) {
        canvas->modified = false;
        // The gallery's tile shows the saved thumbnail at once.
        if (auto* tile = static_cast<TMyGridViewItem*>(definition->galleryItem))
            tile->refreshPixmap();
    } else {
        const QString folder = definition ? definition->getCategoryPath() : QString();
        OxMessageBox::critical(containerMessageParent(), QStringLiteral("Save Error"),
                               QStringLiteral("Cannot save shader to %1").arg(folder), QMessageBox::Ok);
    }
    return saved;
}

// The definition saves its own contents, so the canvas's network has to be copied in before save.
// The canvas itself is not changed, whether saving succeeds or not.
bool TShaderEditor::writeDefinition()
{
    TBlockList kept;
    copyNetwork(kept, definition->blocks);
    copyNetwork(definition->blocks, canvas->blocks);
    const QByteArray keptThumbnail = definition->thumbnail;
    // Without a picture on the canvas the stored thumbnail is emptied.
    definition->thumbnail = canvas->previewImage ? pngBytes(*canvas->previewImage) : QByteArray();
    const bool saved = definition->save();
    // A failed save leaves the definition as it was before.
    if (!saved) {
        copyNetwork(definition->blocks, kept);
        definition->thumbnail = keptThumbnail;
    }
    deleteBlocks(kept);
    return saved;
}

void TShaderEditor::clientExtentsUpdated()
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (!canvas->blocks.isEmpty()) {
        // Starting from the first block, not 0, lets left and top be the true minimum of the
        // blocks.
        left = canvas->blocks.first()->x;
        top = canvas->blocks.first()->y;
    }
    for (const TShaderBlock* block : qAsConst(canvas->blocks)) {
        left = qMin(left, block->x);
        right = qMax(right, block->x + block->width + 4);
        top = qMin(top, block->y);
        bottom = qMax(bottom, block->y + block->height);
    }
    horizontalBar->setMinimum(0);
    verticalBar->setMinimum(0);
    // With an 800 wide canvas and blocks spanning 100 to 700, the maximum is (400 + 600) / 2 =
    // 500, an offset of 1000. If a bar's value exceeds its new maximum, Qt clamps it and emits
    // valueChanged, which moves the canvas offset too.
    horizontalBar->setMaximum((canvas->width() / 2 + right - left) / 2);
    verticalBar->setMaximum((canvas->height() / 2 + bottom - top) / 2);
}

void TShaderEditor::updateScrollRanges()
{
    clientExtentsUpdated();
}

void TShaderEditor::fillBlockToolbox(qint32 definitionType)
{
    if (toolboxView)
        OxShaderDesignerUI::fillBlockToolbox(toolboxView, repository, definitionType);
}

void TShaderEditor::newUserVariable(TShaderEditorClient* target)
{
    OxShaderDesignerUI::newUserVariable(target);
}
