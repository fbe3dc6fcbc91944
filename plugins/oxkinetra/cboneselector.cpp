/*
 * Draws a template picture with its control points and turns mouse and key input on them into
 * signals. loadTemplate() fills the point lists, and assignAll() then ties them to the bones and
 * morphs of m_figure. A press picks the current bone or morph and records the drag origin; the
 * moves that follow report deltas, for a bone through the maps that makeBoneCurrent() resolved.
 * While a scene loads, setFigure() is blocked, and sceneCleared() drops the pointers into the
 * scene so that none outlives its node.
 */
#include "cboneselector.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "bonealiastable.h"
#include "bonedynamicsfile.h"
#include "kinetrastyle.h"
#include "kinetratemplatefile.h"
#include "oxbone.h"
#include "oxdynamictooltips.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

// Held in m_mode to choose the drag cursor and the way deltas are formed. Deselecting does not
// reset it, so m_currentBone and m_currentMorph tell whether something is selected.
enum Mode { NoMode = 0, BoneMode = 1, MorphMode = 2 };

// The enum values have gaps and cannot index m_images directly; the position in this list does, so
// MorphPoint is row 3. The list and the first dimension of m_images must grow together.
const CBoneSelector::PointImage kImages[] = {CBoneSelector::BonePoint, CBoneSelector::PinnedPoint,
                                             CBoneSelector::PinnedDraggingPoint, CBoneSelector::MorphPoint};

int imageIndex(CBoneSelector::PointImage image)
{
    return int(std::find(std::begin(kImages), std::end(kImages), image) - std::begin(kImages));
}

// The label of a rotation property, null when the bone lacks it.
QString axisLabel(const OxFloatProperty* property)
{
    if (!property)
        return QString();
    const QString label = property->getLabel();
    // A property whose label is null gives an empty but non-null string, because null is reserved
    // for a missing property.
    return label.isNull() ? QStringLiteral("") : label;
}

std::array<QString, 3> axisLabels(const OxNode* bone)
{
    if (!bone)
        return {};
    return {axisLabel(bone->getXRotControl()), axisLabel(bone->getYRotControl()), axisLabel(bone->getZRotControl())};
}

// The drag components: a left drag drives the primary and secondary maps,
// a right drag the tertiary and secondary ones.
KinetraDragMap::Triple components(bool left, bool right, const QPoint& delta)
{
    // The right button is tested first and wins when both are held. A move by (10, -4) gives {10,
    // -4, 0} for the left button and {0, -4, 10} for the right.
    if (right)
        return {0, delta.y(), delta.x()};
    if (left)
        return {delta.x(), delta.y(), 0};
    return {0, 0, 0};
}

} // namespace

CBoneSelector::CBoneSelector(const QString& templateFile, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_templateFile(templateFile), m_toolTips(std::make_unique<OxDynamicToolTips>())
{
    if (name)
        setObjectName(QLatin1String(name));
    // Column 1 of m_images is fetched with this "on" option and column 0 with none; pointImage()
    // chooses between them.
    QStyleOptionButton on;
    on.initFrom(this);
    on.state = QStyle::State_On;
    on.features = QStyleOptionButton::DefaultButton;
    for (PointImage image : kImages) {
        m_images[imageIndex(image)][0] = KinetraStyle::customPixmap(int(image), nullptr, this);
        m_images[imageIndex(image)][1] = KinetraStyle::customPixmap(int(image), &on, this);
    }
    // The size of the plain bone image serves all points, so it must be known before pointRect()
    // is first used by setFigure() below.
    m_pointSize = m_images[imageIndex(BonePoint)][0].size();
    m_halfWidth = m_pointSize.width() / 2;
    m_halfHeight = m_pointSize.height() / 2;
    // Leaving here also skips the scene connections, and a later successful loadTemplate() does
    // not make them.
    if (!loadTemplate(templateFile))
        return;
    setFigure(nullptr);
    setFixedSize(m_background.size());
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setLineWidth(1);
    setMidLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(oxScene, &OxScene::sceneLoadStarting, this, &CBoneSelector::blockRefresh);
    connect(oxScene, &OxScene::sceneLoaded, this, &CBoneSelector::unblockRefresh);
    connect(oxScene, &OxScene::sceneCleared, this, &CBoneSelector::sceneCleared);
}

// Defined here because the unique_ptr needs the complete OxDynamicToolTips type to delete it.
CBoneSelector::~CBoneSelector()
{
    hideToolTips();
}

bool CBoneSelector::loadTemplate(const QString& file)
{
    if (file.isEmpty())
        return false;
    // Parsing goes into a local object so that an unreadable file leaves the current points alone.
    // A missing background is found only after the points have been replaced. The new points are
    // not tied to the figure here; that takes a setFigure() call.
    KinetraTemplateFile read;
    if (!read.read(BoneDynamicsFile::resolvePluginDataPath(file)))
        return false;
    m_bonePoints = read.bonePoints;
    m_morphPoints = read.morphPoints;
    m_backgroundFile = read.backgroundFile;
    update();
    return loadBackground(m_backgroundFile);
}

bool CBoneSelector::loadBackground(const QString& file)
{
    const QString path = BoneDynamicsFile::resolvePluginDataPath(file);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_backgroundFile = QFileInfo(path).fileName();
    m_background = QPixmap(path);
    // Point coordinates are pixels of the picture, which is painted unscaled at the origin, so the
    // widget takes exactly its size.
    setFixedSize(m_background.size());
    update();
    return true;
}

QPixmap CBoneSelector::pointImage(PointImage image, bool on) const
{
    return m_images[imageIndex(image)][on ? 1 : 0];
}

QRect CBoneSelector::pointRect(int x, int y) const
{
    // Drawing, hit tests and tooltips all use this rectangle and so stay in step. With a 16 by 16
    // image, the point (100, 50) covers x 92 to 107 and y 42 to 57.
    return QRect(QPoint(x - m_halfWidth, y - m_halfHeight), m_pointSize);
}

void CBoneSelector::setPinnedQuery(std::function<bool(OxNode*)> isPinned)
{
    // The query is asked only while bones are being tied, so setting it does not refresh points
    // that are tied already.
    m_isPinned = std::move(isPinned);
}

void CBoneSelector::setFigure(OxSkeleton* skeleton)
{
    // A figure set during a scene load is dropped, not remembered for later.
    if (m_blocked)
        return;
    if (m_figure)
        hideToolTips();
    m_figure = skeleton;
    m_currentBone = nullptr;
    m_currentMorph = nullptr;
    assignAll();
    showToolTips();
    update();
}

void CBoneSelector::assignAll()
{
    // The order matters: the bone pass first clears every point's bone, so the figure point has to
    // be set after it. With no figure these calls just untie the points.
    assignBones(m_figure, nullptr);
    assignMorphs();
    assignFigurePoint(m_figure);
}

bool CBoneSelector::matchBoneName(const QString& name, const OxNode* node)
{
    return node && BoneAliasTable::matches(name, node->getLabel());
}

void CBoneSelector::assignBones(OxNode* node, OxNode* parent)
{
    if (m_bonePoints.isEmpty())
        return;
    // A null parent marks the outermost call, the only one that clears; the recursive calls must
    // keep what has been tied so far.
    if (!parent)
        for (CSSelPointData& point : m_bonePoints)
            point.bone = nullptr;
    // Another figure parented below this one is left out together with its subtree.
    if (node && parent && node->getSkeleton() != m_figure)
        return;
    // The walk also ends at nodes that are neither bone nor skeleton, so bones below such a node
    // are not reached.
    if (!node || !(qobject_cast<OxBone*>(node) || qobject_cast<OxSkeleton*>(node)))
        return;
    // A node goes to the first point it matches, but a point keeps the last node that matched it,
    // with parents visited before children.
    for (CSSelPointData& point : m_bonePoints) {
        if (matchBoneName(point.name, node)) {
            point.bone = node;
            point.pinned = m_isPinned && m_isPinned(node);
            break;
        }
    }
    for (int i = 0; i < node->getNumNodeChildren(); ++i)
        assignBones(node->getNodeChild(i), node);
}

void CBoneSelector::assignMorphs()
{
    if (m_morphPoints.isEmpty())
        return;
    for (CMSelPointData& point : m_morphPoints)
        point.morph = nullptr;
    if (!m_figure)
        return;
    QList<OxBone*> bones;
    m_figure->getAllBones(bones);
    for (OxBone* bone : bones) {
        const OxObject* object = bone->getObject();
        if (!object)
            continue;
        for (int i = 0; i < object->getNumModifiers(); ++i) {
            auto* morph = qobject_cast<OxMorph*>(object->getModifier(i));
            if (!morph)
                continue;
            // The prefix is matched in any case, the remainder exactly: "CTRLSmile" ties to a
            // point named "Smile" but not to "smile". When several morphs leave the same
            // remainder, the last one found stays.
            QString rest = morph->getLabel();
            if (rest.startsWith(QLatin1String("scl"), Qt::CaseInsensitive))
                rest.remove(0, 3);
            else if (rest.startsWith(QLatin1String("ctrl"), Qt::CaseInsensitive))
                rest.remove(0, 4);
            else
                continue;
            for (CMSelPointData& point : m_morphPoints) {
                if (point.morphName == rest) {
                    point.morph = morph;
                    break;
                }
            }
        }
    }
}

// Overrides any bone that the label match may have put on this point, so that it stands for the
// whole figure.
void CBoneSelector::assignFigurePoint(OxSkeleton* skeleton)
{
    for (CSSelPointData& point : m_bonePoints) {
        if (point.name == QLatin1String("Figure")) {
            point.bone = skeleton;
            return;
        }
    }
}

void CBoneSelector::showToolTips()
{
    setToolTip(QString());
    for (const CSSelPointData& point : m_bonePoints) {
        if (point.isShown())
            m_toolTips->add(pointRect(point.x, point.y), point.name);
        else
            m_toolTips->remove(pointRect(point.x, point.y));
    }
    for (const CMSelPointData& point : m_morphPoints) {
        if (point.isShown())
            m_toolTips->add(pointRect(point.x, point.y), point.morphName);
        else
            m_toolTips->remove(pointRect(point.x, point.y));
    }
}

// Tips are removed only for points that are still tied, so this has to run before the bone and
// morph pointers are cleared or reassigned.
void CBoneSelector::hideToolTips()
{
    setToolTip(QString());
    for (const CSSelPointData& point : m_bonePoints)
        if (point.bone)
            m_toolTips->remove(pointRect(point.x, point.y));
    for (const CMSelPointData& point : m_morphPoints)
        if (point.morph)
            m_toolTips->remove(pointRect(point.x, point.y));
}

// The point's maps resolved against its bone: "xrot", "yrot" and "zrot" name
// the bone's rotation properties, any other text is a label of its own.
void CBoneSelector::makeBoneCurrent(const CSSelPointData& point)
{
    m_currentBone = point.bone;
    m_mode = BoneMode;
    const std::array<QString, 3> axes = axisLabels(point.bone);
    // With an X rotation labelled "Bend", the text "xrot" becomes "Bend". An axis the bone lacks
    // gives a null label.
    const auto resolve = [&axes](const QString& text) {
        static const char* const names[] = {"xrot", "yrot", "zrot"};
        for (int axis = 0; axis < 3; ++axis)
            if (text == QLatin1String(names[axis]))
                return axes[axis].isNull() ? QString() : axes[axis];
        return text;
    };
    m_maps = {KinetraDragMap::Map{resolve(point.primaryMap), point.primaryPositive},
              KinetraDragMap::Map{resolve(point.secondaryMap), point.secondaryPositive},
              KinetraDragMap::Map{resolve(point.tertiaryMap), point.tertiaryPositive}};
}

void CBoneSelector::emitBoneDragTexts()
{
    // The pairing follows components(): sideways movement drives map 0 with the left button and
    // map 2 with the right, vertical movement map 1 with either.
    emit horizMouseStr(m_maps[0].label, m_maps[2].label);
    emit vertMouseStr(m_maps[1].label, m_maps[1].label);
}

KinetraDragMap::Triple CBoneSelector::mapDrag(int a0, int a1, int a2) const
{
    // The axis labels are read afresh on each call, but m_maps dates from makeBoneCurrent(), which
    // must have run for this bone.
    return KinetraDragMap::map(axisLabels(m_currentBone), m_maps, {a0, a1, a2});
}

void CBoneSelector::selectBone(OxNode* node)
{
    // The null test keeps a null `node` from matching the points that have no bone.
    const auto point = std::find_if(m_bonePoints.cbegin(), m_bonePoints.cend(),
                                    [node](const CSSelPointData& p) { return node && p.bone == node; });
    // Nothing is emitted for the bone that is already current, so an owner answering
    // newSSelection() with selectBone() starts no loop.
    if (point == m_bonePoints.cend() || node == m_currentBone)
        return;
    makeBoneCurrent(*point);
    if (!point->hasJump()) {
        emit newSSelection(node);
        emitBoneDragTexts();
    }
    update();
}

// Takes over a state decided elsewhere and therefore emits no chgPinState(), unlike
// togglePinOfCurrent().
void CBoneSelector::setPinState(OxNode* node, bool pinned)
{
    for (CSSelPointData& point : m_bonePoints) {
        if (point.bone == node) {
            point.pinned = pinned;
            break;
        }
    }
    update();
}

void CBoneSelector::togglePinOfCurrent()
{
    if (!m_currentBone)
        return;
    for (CSSelPointData& point : m_bonePoints) {
        if (point.bone == m_currentBone && !point.hasJump()) {
            point.pinned = !point.pinned;
            emit chgPinState(point.bone, point.pinned);
            update();
            return;
        }
    }
}

void CBoneSelector::blockRefresh()
{
    m_blocked = true;
}

void CBoneSelector::unblockRefresh()
{
    m_blocked = false;
    // The figure is unchanged, but its bones and morphs may have changed during the load, so the
    // points are tied again. The current bone is then dropped without a signal.
    assignAll();
    m_currentBone = nullptr;
    update();
}

// The template's points stay, so that the same picture ties to the next
// figure; every reference into the scene goes.
void CBoneSelector::sceneCleared()
{
    hideToolTips();
    for (CSSelPointData& point : m_bonePoints) {
        point.bone = nullptr;
        point.hovered = false;
    }
    for (CMSelPointData& point : m_morphPoints) {
        point.morph = nullptr;
        point.hovered = false;
    }
    m_figure = nullptr;
    m_currentBone = nullptr;
    m_currentMorph = nullptr;
    m_mode = NoMode;
    m_dragging = false;
    update();
}

bool CBoneSelector::event(QEvent* event)
{
    // The tips only look at the event; it goes on to QFrame in any case, which calls the handlers
    // below.
    m_toolTips->event(event);
    return QFrame::event(event);
}

// m_pressPos must be set before this call. Both flags are overwritten, so only the button pressed
// last counts for valueFinal().
void CBoneSelector::recordPress(Qt::MouseButton button)
{
    m_dragOrigin = m_pressPos;
    m_leftPress = button == Qt::LeftButton;
    m_rightPress = button == Qt::RightButton;
    emit mouseBtnState(button);
}

void CBoneSelector::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (!ctrl)
        unsetCursor();
    m_pressPos = event->pos();
    // The first shown point under the cursor takes the press, bone points before morph points.
    // Ctrl has priority over Alt, Alt over a jump, and a jump over selecting.
    for (CSSelPointData& point : m_bonePoints) {
        if (!point.isShown())
            continue;
        point.hovered = false;
        const QRect rect = pointRect(point.x, point.y);
        if (!rect.contains(m_pressPos))
            continue;
        if (ctrl) {
            if (point.bone && !point.hasJump()) {
                point.pinned = !point.pinned;
                emit chgPinState(point.bone, point.pinned);
            }
            recordPress(event->button());
            update(rect);
        } else if (alt) {
            // The reset carries no bone and the clicked point does not become current.
            emit resetRotValues();
            recordPress(event->button());
            update(rect);
        } else if (point.hasJump()) {
            // The jump loads another template over the points: the label must outlive them.
            const QString tab = point.jumpTab;
            emit selNewTab(tab);
            recordPress(event->button());
            update();
        } else if (point.bone != m_currentBone) {
            // The morph is cleared and announced before the bone is picked, so that listeners
            // don't see both selected. The drag texts come last because they read the maps set by
            // makeBoneCurrent().
            m_currentMorph = nullptr;
            emit newMSelection(nullptr);
            makeBoneCurrent(point);
            emit newSSelection(m_currentBone);
            recordPress(event->button());
            emitBoneDragTexts();
            update();
        } else {
            // Pressing the current bone again only starts a new drag, with no selection signals.
            recordPress(event->button());
        }
        return;
    }
    for (CMSelPointData& point : m_morphPoints) {
        if (!point.isShown())
            continue;
        point.hovered = false;
        if (!pointRect(point.x, point.y).contains(m_pressPos))
            continue;
        if (alt) {
            // Ctrl has no meaning of its own on a morph point: without Alt, such a click selects
            // as usual.
            emit resetMorfValues();
            recordPress(event->button());
        } else if (point.morph != m_currentMorph) {
            m_currentBone = nullptr;
            emit newSSelection(nullptr);
            m_mode = MorphMode;
            m_currentMorph = point.morph;
            emit newMSelection(m_currentMorph);
            emit horizMouseStr(tr("Value"), QString());
            emit vertMouseStr(QString(), QString());
            recordPress(event->button());
            update();
        } else {
            recordPress(event->button());
        }
        return;
    }
    // A press beside all points deselects both kinds, whatever modifier is held.
    emit horizMouseStr(QString(), QString());
    emit vertMouseStr(QString(), QString());
    m_currentBone = nullptr;
    emit newSSelection(nullptr);
    m_currentMorph = nullptr;
    emit newMSelection(nullptr);
    recordPress(event->button());
    update();
}

// While Ctrl is held the cross cursor has priority, and hovering or ending a drag must not replace
// it.
void CBoneSelector::setCursorShape(Qt::CursorShape shape, bool crossHeld)
{
    if (!crossHeld)
        setCursor(shape);
}

void CBoneSelector::unsetCursorUnlessCross(bool crossHeld)
{
    if (!crossHeld)
        unsetCursor();
}

void CBoneSelector::hoverBonePoints(const QPoint& position, bool ctrl)
{
    for (CSSelPointData& point : m_bonePoints) {
        if (!point.isShown())
            continue;
        const QRect rect = pointRect(point.x, point.y);
        // Without the null test, a point that has no bone would count as current whenever nothing
        // is selected, and would not highlight.
        const bool current = point.bone && point.bone == m_currentBone;
        // Only entering and leaving change anything, so moves within a point cause no repaint.
        if (rect.contains(position) && !point.hovered && !current) {
            point.hovered = true;
            setCursorShape(Qt::PointingHandCursor, ctrl);
            update(rect);
        } else if (!rect.contains(position) && point.hovered) {
            point.hovered = false;
            unsetCursorUnlessCross(ctrl);
            update(rect);
        }
    }
}

void CBoneSelector::hoverMorphPoints(const QPoint& position)
{
    for (CMSelPointData& point : m_morphPoints) {
        if (!point.isShown())
            continue;
        const QRect rect = pointRect(point.x, point.y);
        if (rect.contains(position) && !point.hovered && point.morph != m_currentMorph) {
            point.hovered = true;
            setCursor(Qt::PointingHandCursor);
            update(rect);
        } else if (!rect.contains(position) && point.hovered) {
            point.hovered = false;
            unsetCursor();
            update(rect);
        }
    }
}

void CBoneSelector::mouseMoveEvent(QMouseEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->buttons() == Qt::NoButton) {
        if (ctrl && !m_crossCursor) {
            setCursor(Qt::CrossCursor);
            m_crossCursor = true;
        } else if (!ctrl && m_crossCursor) {
            m_crossCursor = false;
            unsetCursor();
        }
        // A drag still marked here has lost its release event; it ends without a valueFinal().
        if (m_dragging) {
            m_dragging = false;
            unsetCursorUnlessCross(ctrl);
        }
        hoverBonePoints(event->pos(), ctrl);
        hoverMorphPoints(event->pos());
        event->accept();
        return;
    }
    if (!m_currentBone && !m_currentMorph) {
        event->ignore();
        return;
    }
    // valueWillChange() is sent once per drag, ahead of the first valueDelta(), while the values
    // are still those from before the drag.
    if (!m_dragging) {
        if (m_mode != NoMode && !m_crossCursor)
            setCursor(m_mode == BoneMode ? Qt::SizeAllCursor : Qt::SizeHorCursor);
        m_dragging = true;
        emit valueWillChange();
        update();
    }
    // The distance runs from the press, not from the previous move: pressed at (100, 100) and now
    // at (112, 95) gives (12, -5). Receivers must apply it to the value at the start of the drag,
    // or it would add up.
    m_dragDelta = event->pos() - m_dragOrigin;
    const KinetraDragMap::Triple a =
        components(event->buttons() & Qt::LeftButton, event->buttons() & Qt::RightButton, m_dragDelta);
    KinetraDragMap::Triple deltas = {0, 0, 0};
    // Bone drags go through the maps; morph drags keep their components but turn the third around,
    // so a right drag by (8, 3) reports {0, 3, -8}.
    if (m_mode == BoneMode)
        deltas = mapDrag(a[0], a[1], a[2]);
    else if (m_mode == MorphMode)
        deltas = {a[0], a[1], -a[2]};
    emit valueDelta(deltas[0], deltas[1], deltas[2]);
    event->accept();
}

void CBoneSelector::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_dragging)
        return;
    // Sends the plain drag components of the last move, not the mapped deltas that valueDelta()
    // carries for a bone. The buttons come from the recorded press, since the released one is no
    // longer in the event's buttons().
    const KinetraDragMap::Triple a = components(m_leftPress, m_rightPress && !m_leftPress, m_dragDelta);
    emit valueFinal(a[0], a[1], a[2]);
    m_dragging = false;
    unsetCursorUnlessCross(event->modifiers() & Qt::ControlModifier);
    update();
    if (event->button() == Qt::LeftButton)
        m_leftPress = false;
    else if (event->button() == Qt::RightButton)
        m_rightPress = false;
}

void CBoneSelector::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        // Keys other than Space are ignored so that they reach the parent widget.
        event->ignore();
        return;
    }
    togglePinOfCurrent();
    event->accept();
}

void CBoneSelector::drawPoint(QPainter& painter, const CSSelPointData& point) const
{
    const bool active = (point.bone && point.bone == m_currentBone) || point.hovered;
    // The dragging image appears on every pinned point during a drag, not just on the current one.
    const PointImage image = !point.pinned ? BonePoint : m_dragging ? PinnedDraggingPoint : PinnedPoint;
    painter.drawPixmap(pointRect(point.x, point.y).topLeft(), pointImage(image, active));
}

void CBoneSelector::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The picture goes first so that the points lie on top; without a figure it is all that is
    // drawn.
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    if (!m_figure)
        return;
    // One missing image among these leaves out all bone points, while morph points are still
    // drawn.
    const bool imagesExist = !pointImage(BonePoint, true).isNull() && !pointImage(BonePoint, false).isNull() &&
                             !pointImage(PinnedDraggingPoint, true).isNull() && !pointImage(PinnedDraggingPoint, false).isNull();
    for (const CSSelPointData& point : m_bonePoints)
        if (point.isShown() && imagesExist)
            drawPoint(painter, point);
    for (const CMSelPointData& point : m_morphPoints) {
        if (!point.morph)
            continue;
        const bool on = point.morph == m_currentMorph || point.hovered;
        painter.drawPixmap(pointRect(point.x, point.y).topLeft(), pointImage(MorphPoint, on));
    }
}
