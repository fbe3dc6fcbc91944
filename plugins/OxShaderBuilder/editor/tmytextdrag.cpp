/*
 * Lets a gallery shader be dropped straight onto a material in the 3-D view. The constructor takes
 * the viewport that is active at that moment and installs itself as its event filter; from then on
 * eventFilter turns drag moves into a highlight and a drop into dropOn. fitsSurfaces decides for
 * both whether the definition may go on a material. The destructor restores the viewport, unless
 * viewportDestroyed has cleared the pointer first.
 */
#include "tmytextdrag.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "shaderapplycalls.h"
#include "tshaderview.h"
#include "vdshaderdef.h"

#include <QDragMoveEvent>
#include <QMimeData>

namespace {
// A reset entry is a category folder named "<>"; its categoryType tells which kind it resets.
bool isResetOf(const VDShaderDef* definition, int categoryType)
{
    return definition->type == VDShaderDef::CategoryFolder && definition->name == QLatin1String("<>") &&
           definition->categoryType == categoryType;
}

Ox3DViewport* activeViewport()
{
    OxViewportMgr* manager = oxApp ? oxApp->getViewportMgr() : nullptr;
    OxViewport* viewport = manager ? manager->getActiveViewport() : nullptr;
    return viewport ? viewport->get3DViewport() : nullptr;
}
} // namespace

TMyTextDrag::TMyTextDrag(const QString& text, TShaderView* owner, VDShaderDef* def, QWidget* dragSource)
    : QDrag(dragSource), m_owner(owner), m_definition(def)
{
    auto* data = new QMimeData;
    data->setText(text);
    setMimeData(data);
    m_viewport = activeViewport();
    if (!m_viewport)
        return;
    // The old setting is read before it is overwritten, because the destructor puts it back. A
    // widget that does not accept drops gets no drag events, so the filter would have nothing to
    // see.
    m_viewportAcceptedDrops = m_viewport->acceptDrops();
    m_viewport->setAcceptDrops(true);
    m_viewport->installEventFilter(this);
    connect(m_viewport, &QObject::destroyed, this, &TMyTextDrag::viewportDestroyed);
}

TMyTextDrag::~TMyTextDrag()
{
    if (!m_viewport)
        return;
    stopHighlight();
    m_viewport->removeEventFilter(this);
    m_viewport->setAcceptDrops(m_viewportAcceptedDrops);
}

QColor TMyTextDrag::highlightColor()
{
    return QColor(1, 0, 0, 255);
}

void TMyTextDrag::viewportDestroyed()
{
    m_viewport = nullptr;
    m_highlighted = nullptr;
}

// A light fits only with lightType 4, while the light reset fits without that condition.
bool TMyTextDrag::fitsSurfaces() const
{
    const VDShaderDef* def = m_definition;
    if (!def)
        return false;
    return def->type == VDShaderDef::Surface || isResetOf(def, VDShaderDef::Surface) || def->type == VDShaderDef::Displacement ||
           isResetOf(def, VDShaderDef::Displacement) || def->type == VDShaderDef::Volume || isResetOf(def, VDShaderDef::Volume) ||
           (def->type == VDShaderDef::Light && def->lightType == 4) || isResetOf(def, VDShaderDef::Light);
}

void TMyTextDrag::stopHighlight()
{
    // The viewport is touched only when this drag has set a highlight itself.
    if (m_viewport && m_highlighted)
        m_viewport->setHighlightMaterial(nullptr);
    m_highlighted = nullptr;
}

bool TMyTextDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return QDrag::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
        // Accepted even for a definition that does not fit: Qt sends no moves after a refused
        // enter, and the fit is judged on each move.
        event->accept();
        stopHighlight();
        return true;
    case QEvent::DragLeave:
        stopHighlight();
        return true;
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        stopHighlight();
        OxMaterial* material = fitsSurfaces() ? m_viewport->pickOnMaterial(move->pos()) : nullptr;
        if (!material) {
            move->ignore();
            return true;
        }
        m_highlighted = material;
        m_viewport->setHighlightMaterial(material, highlightColor());
        move->accept();
        return true;
    }
    case QEvent::Drop: {
        if (!fitsSurfaces())
            return false; // left to the viewport
        auto* drop = static_cast<QDropEvent*>(event);
        stopHighlight();
        if (OxMaterial* material = m_viewport->pickOnMaterial(drop->pos())) {
            drop->acceptProposedAction();
            dropOn(material);
        }
        return true;
    }
    default:
        return QDrag::eventFilter(watched, event);
    }
}

// Needs a definition, which fitsSurfaces has checked before the drop gets here. A displacement
// reset, for example, gives kind Displacement, slot 1, a null definition and resetFlag true. Slot
// 0 from the volume question ends the drop with nothing applied.
void TMyTextDrag::dropOn(OxMaterial* material)
{
    VDShaderDef* def = m_definition;
    const bool reset = def->type == VDShaderDef::CategoryFolder;
    const int kind = reset ? def->categoryType : def->type;
    const int slot = kind == VDShaderDef::Volume ? askVolumeShaderSlot() : 1;
    if (slot == 0)
        return;
    // The surface reset replaces the material by a default one; the others remove their shader.
    const bool resetFlag = reset && kind != VDShaderDef::Surface;
    ShaderApplyCalls::current().applySurface({material}, reset ? nullptr : def, true, kind, m_owner->userBlocks(), slot,
                                             resetFlag);
}
