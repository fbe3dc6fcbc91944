/*
 * Keeps an element's bricks in a map sorted by id and picks the root of each of its brick sets
 * from that map. Adding, removing, renumbering or destroying a brick changes the map and then runs
 * updateRoots(), so the roots follow the bricks. Bricks are stored either as a settings tree,
 * where a link names its two ends by id paths, or as objects in a section of the scene file.
 * Compiling goes through the shared compiler manager, whose queue is emptied on the spot.
 */
#include "oxdefaultbrickuser.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbricksetcompilermgr.h"
#include "oxclassfactory.h"
#include "oxfunctionundoitem.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxundostacklock.h"

#include <QCoreApplication>
#include <QPointer>
#include <climits>

namespace {
const QString kClassKey = QStringLiteral("NuvoraClassName");
// The id follows the prefix, so brick 3 is stored as "Brick_3", and createBricks() reads the id
// back from that text.
const QString kBrickPrefix = QStringLiteral("Brick_");
const QString kBricksKey = QStringLiteral("Bricks");
const QString kLinksKey = QStringLiteral("Links");

QString brickKey(int id)
{
    return kBrickPrefix + QString::number(id);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("OxDefaultBrickUser", text);
}

// Deeper than groups are ever nested by hand; a damaged file cannot make
// the walk below recurse without end.
const int kMaxGroupDepth = 64;

// Where a brick sits below a user: the id of the user's brick that is or
// holds it, and the ids down through the groups in between (empty for that
// brick itself).
struct Place {
    int top;
    QString inner;
};

// Walks depth first through a brick and, when it is itself a brick user, the bricks it holds. The
// first place found for a brick is kept. For brick 7 in group 2 in the user's brick 5, the walk
// records top 5 and inner "2/7".
void placeBrick(OxShaderBrick* brick, const Place& place, QList<OxShaderBrick*>& order,
                QHash<const OxShaderBrick*, Place>& places, int depth)
{
    if (places.contains(brick))
        return;
    order << brick;
    places.insert(brick, place);
    auto* group = dynamic_cast<IOxBrickUser*>(brick);
    // A group at the depth limit is still recorded itself; only what it holds is left out.
    if (!group || depth >= kMaxGroupDepth)
        return;
    const QMap<int, OxShaderBrick*> inside = group->getBricks();
    for (auto it = inside.begin(); it != inside.end(); ++it) {
        const QString id = QString::number(it.key());
        placeBrick(it.value(), Place{place.top, place.inner.isEmpty() ? id : place.inner + QLatin1Char('/') + id}, order, places,
                   depth + 1);
    }
}

// With end "In", place 5 and "2/7" and parameter 1, the link gets In = 5, InInner = "2/7" and
// InParam = 1. The Inner value is left out for a brick held directly by the user.
void writeEnd(OxSettings& link, const QString& end, const Place& place, int param)
{
    link.setIntValue(end, place.top);
    if (!place.inner.isEmpty())
        link.setStringValue(end + QStringLiteral("Inner"), place.inner);
    link.setIntValue(end + QStringLiteral("Param"), param);
}

// The links among the written bricks and the bricks inside them. A link
// between two bricks under the same written brick is that group's own.
OxSettings linksAmong(IOxBrickUser* user, const QList<int>& ids)
{
    // The list gives the links a repeatable order, which iterating over the hash would not.
    QList<OxShaderBrick*> order;
    QHash<const OxShaderBrick*, Place> places;
    for (int id : ids)
        if (OxShaderBrick* brick = user->getBrick(uint(id)))
            placeBrick(brick, Place{id, QString()}, order, places, 0);
    OxSettings links;
    for (const OxShaderBrick* brick : qAsConst(order)) {
        const Place in = places.value(brick);
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* input = brick->getParameter(i);
            // Connections are followed from the input side only, so a link is not written a second
            // time from its output.
            for (int c = 0; input->isInput() && c < input->getNumConnections(); ++c) {
                const OxBrickParam* output = input->getConnectedParam(c);
                const OxShaderBrick* source = output->getOwnerBrick();
                // A source that is not among the written bricks has no place to refer to, so its
                // link is dropped.
                if (!places.contains(source) || places.value(source).top == in.top)
                    continue;
                OxSettings link;
                writeEnd(link, QStringLiteral("In"), in, i);
                writeEnd(link, QStringLiteral("Out"), places.value(source), source->findParameterIndex(output));
                // The number of links stored so far names the next one: Link_0, Link_1 and so on.
                links.setSettingsValue(QStringLiteral("Link_%1").arg(links.getNumValues()), link);
            }
        }
    }
    return links;
}

// One end of a stored link among the bricks made from the same tree.
OxBrickParam* linkEnd(const OxSettings& link, const QString& end, const QHash<QString, OxShaderBrick*>& made)
{
    // The lookup uses the key the brick had in the tree, because the user may have given the new
    // brick another id.
    OxShaderBrick* brick = made.value(brickKey(link.getIntValue(end, -1)));
    const QString inner = link.getStringValue(end + QStringLiteral("Inner"));
    for (const QStringRef& id : inner.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A step into a brick that holds no others makes the result null, and it stays null for
        // the rest of the path.
        auto* group = dynamic_cast<IOxBrickUser*>(brick);
        brick = group ? group->getBrick(id.toUInt()) : nullptr;
    }
    return brick ? brick->getParameter(link.getIntValue(end + QStringLiteral("Param"), -1)) : nullptr;
}

// Makes the bricks of a tree in `user`; with `keepIds` each keeps the id its
// key names when that id is free.
int createBricks(IOxBrickUser* user, const OxSettings* settings, QHash<QString, OxShaderBrick*>& names, bool withLinks,
                 bool keepIds)
{
    if (!user || !settings)
        return 0;
    // The lock covers bricks and links alike, so building them leaves no undo steps.
    OxUndoStackLock lock;
    QHash<QString, OxShaderBrick*> made;
    for (int i = 0; i < settings->getNumValues(); ++i) {
        const QString key = settings->getKey(i);
        const OxSettings* entry = key.startsWith(kBrickPrefix) ? settings->getSettingsValue(key) : nullptr;
        OxShaderBrick* brick = entry ? OxDefaultBrickUser::createBrickFromSettings(entry) : nullptr;
        if (!brick)
            continue;
        bool idOk = false;
        const int oldId = key.mid(kBrickPrefix.size()).toInt(&idOk);
        // An id of 0 makes addBrick() choose one. Without `keepIds`, "Brick_3" read into a user
        // whose highest id is 8 becomes brick 9, while `made` still lists it as "Brick_3" for the
        // links.
        brick->setBrickID(keepIds && idOk ? oldId : 0);
        if (user->addBrick(brick) < 0) {
            qWarning("%s", qPrintable(tr("A %1 does not belong among the bricks of a %2; it is left out.")
                                          .arg(QLatin1String(brick->metaObject()->className()), user->getTypeName())));
            // A refused brick was not taken over by the user, so it is still owned here.
            delete brick;
            continue;
        }
        made.insert(key, brick);
    }
    // Links wait until all bricks are made, since either end may name a brick that comes later in
    // the tree.
    const OxSettings* links = withLinks ? settings->getSettingsValue(kLinksKey) : nullptr;
    for (int i = 0; links && i < links->getNumValues(); ++i) {
        const OxSettings* link = links->getSettingsValue(links->getKey(i));
        OxBrickParam* input = link ? linkEnd(*link, QStringLiteral("In"), made) : nullptr;
        OxBrickParam* output = link ? linkEnd(*link, QStringLiteral("Out"), made) : nullptr;
        // Checked like a link the user draws: text cannot make a network feed itself.
        if (input && output && input->isInput())
            input->addConnection(output);
    }
    // Entries are added to what the caller's map already holds; a key that is already there now
    // points to the new brick.
    for (auto it = made.begin(); it != made.end(); ++it)
        names.insert(it.key(), it.value());
    return made.size();
}
} // namespace

OxDefaultBrickUser::OxDefaultBrickUser(OxElement* element, const QList<QSet<int>>& setTypes)
    : m_element(element), m_setTypes(setTypes)
{
    // Sets and type lists share their index, which updateRoots() relies on.
    for (int i = 0; i < setTypes.size(); ++i)
        m_sets.push_back(std::make_unique<OxBrickSet>());
}

// The bricks go first: the element's own end would tell this half of the
// object, already gone, about each of them.
OxDefaultBrickUser::~OxDefaultBrickUser()
{
    const QList<OxShaderBrick*> bricks = m_bricks.values();
    // Without this, deleting the bricks below would call forget() on a half-destroyed object. No
    // removal is announced either, since a virtual call made here would not reach the derived
    // class.
    for (OxShaderBrick* brick : bricks)
        QObject::disconnect(brick, nullptr, m_element, nullptr);
    m_bricks.clear();
    qDeleteAll(bricks);
}

void OxDefaultBrickUser::getAttributesHelper(IOxBrickUser* user, const QList<int>& ids, OxSettings* settings, bool withPosition)
{
    if (!user || !settings)
        return;
    QList<int> written;
    for (int id : ids) {
        OxShaderBrick* brick = user->getBrick(uint(id));
        // An id listed twice is written once, and an id without a brick is passed over.
        if (brick && !written.contains(id)) {
            writeBrickToSettings(brick, settings, withPosition);
            written << id;
        }
    }
    const OxSettings links = linksAmong(user, written);
    if (links.getNumValues() > 0)
        settings->setSettingsValue(kLinksKey, links);
}

int OxDefaultBrickUser::setAttributesHelper(IOxBrickUser* user, const OxSettings* settings, QHash<QString, OxShaderBrick*>& names,
                                            bool withLinks)
{
    return createBricks(user, settings, names, withLinks, false);
}

void OxDefaultBrickUser::writeBrickToSettings(OxShaderBrick* brick, OxSettings* settings, bool withPosition)
{
    if (!brick || !settings)
        return;
    OxSettings entry;
    entry.setStringValue(kClassKey, QLatin1String(brick->metaObject()->className()));
    brick->getAttributes(&entry);
    OxSettings* brickSettings = entry.getSettingsValue(QStringLiteral("BrickSettings"));
    // The position is taken out afterwards because the brick writes it along with its other
    // settings.
    if (brickSettings && !withPosition) {
        brickSettings->removeValue(QStringLiteral("PosX"));
        brickSettings->removeValue(QStringLiteral("PosY"));
    }
    settings->setSettingsValue(brickKey(brick->getBrickID()), entry);
}

OxClassFactory* OxDefaultBrickUser::getBrickClassFactory(const QString& className)
{
    return oxApp && !className.isEmpty() ? oxApp->findClassFactory(className) : nullptr;
}

OxShaderBrick* OxDefaultBrickUser::createBrickFromSettings(const OxSettings* entry)
{
    const QString className = entry ? entry->getStringValue(kClassKey) : QString();
    const OxClassFactory* factory = getBrickClassFactory(className);
    OxShaderBrick* brick = createBrick(factory, entry);
    if (!brick)
        qWarning("%s", qPrintable(tr("\"%1\" names no brick class; the brick is left out.").arg(className)));
    return brick;
}

// The caller owns the returned brick. The result is null when there is no factory, when the
// factory does not provide bricks, or when what it made turns out not to be one.
OxShaderBrick* OxDefaultBrickUser::createBrick(const OxClassFactory* factory, const OxSettings* attributes)
{
    if (!factory || !factory->provides("OxShaderBrick"))
        return nullptr;
    QObject* object = factory->newInstance();
    auto* brick = qobject_cast<OxShaderBrick*>(object);
    if (!brick) {
        delete object;
        return nullptr;
    }
    OxElement* result = brick->setAttributes(attributes);
    if (result != brick) {
        // The brick handed its attributes to a replacement, which is used instead.
        delete brick;
        brick = qobject_cast<OxShaderBrick*>(result);
        if (!brick)
            delete result;
    }
    return brick;
}

void OxDefaultBrickUser::release()
{
    // Only an editor's copy is freed here. Deletion waits for the event loop, so code of the
    // element that is still running can finish first.
    if (m_editorCopy)
        m_element->deleteLater();
}

QString OxDefaultBrickUser::getName() const
{
    return m_element->getName();
}

void OxDefaultBrickUser::setName(const QString& name)
{
    m_element->setName(name);
}

OxBrickSet* OxDefaultBrickUser::getBrickSet(int index) const
{
    // The range is checked before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < int(m_sets.size()) ? m_sets[size_t(index)].get() : nullptr;
}

bool OxDefaultBrickUser::acceptsBrick(OxShaderBrick* brick) const
{
    // Ids in the map start at 1, so a key of 0 means the brick is not in it. The element itself is
    // refused, so it cannot become its own brick.
    if (!brick || brick == m_element || m_bricks.key(brick, 0) != 0)
        return false;
    // Such a brick fits every user, whatever types its sets take.
    if (brick->type() == OxBrickSet::AnyShader)
        return true;
    for (const QSet<int>& types : m_setTypes)
        if (types.contains(brick->type()))
            return true;
    return false;
}

// On success the element becomes the brick's parent and the final id is returned, which may differ
// from the one the brick came with. On -1 the brick is unchanged and still the caller's.
int OxDefaultBrickUser::addBrick(OxShaderBrick* brick)
{
    if (!acceptsBrick(brick))
        return -1;
    int id = brick->getBrickID();
    if (id <= 0 || m_bricks.contains(id)) {
        // The new id is one past the highest, so ids 1 and 4 give 5, not 2. If the highest is
        // already INT_MAX, adding 1 would overflow; the id then starts as the taken one and the
        // loop searches upwards from 1 for a free one.
        id = m_bricks.isEmpty() ? 1 : m_bricks.lastKey() + (m_bricks.lastKey() < INT_MAX ? 1 : 0);
        for (int free = 1; m_bricks.contains(id); ++free)
            id = free;
    }
    // The id is set before brickIDChanged is connected, so this change does not reach the handler
    // below.
    brick->setBrickID(id);
    brick->setParent(m_element);
    m_bricks.insert(id, brick);
    QObject::connect(brick, &QObject::destroyed, m_element, [this](QObject* gone) { forget(gone); });
    QObject::connect(brick, &OxShaderBrick::brickIDChanged, m_element, [this, brick](int oldId) {
        // This also ends the echo of a refused change. If brick 1 asks for the id 2 of another
        // brick, it is set back to 1, and the signal for that carries old id 2, which belongs to
        // the other brick.
        if (m_bricks.value(oldId) != brick)
            return;
        // Ids stay unique: a taken one is refused.
        const int newId = brick->getBrickID();
        if (newId <= 0 || m_bricks.contains(newId)) {
            brick->setBrickID(oldId);
            return;
        }
        m_bricks.remove(oldId);
        m_bricks.insert(newId, brick);
        // Roots are picked in id order, so a new id alone can change which brick is the root.
        updateRoots();
    });
    // The roots are brought up to date before the signal, so a listener already sees the new ones.
    updateRoots();
    emitBrickAdded(brick);
    return id;
}

// Takes the brick out without deleting it; from then on it has no parent and belongs to the
// caller. False means it was not one of this user's bricks.
bool OxDefaultBrickUser::removeBrick(OxShaderBrick* brick)
{
    const int id = m_bricks.key(brick, 0);
    if (id == 0)
        return false;
    // This drops the handlers made in addBrick(), so a later deletion or new id of the brick no
    // longer touches this user.
    QObject::disconnect(brick, nullptr, m_element, nullptr);
    m_bricks.remove(id);
    brick->setParent(nullptr);
    updateRoots();
    emitBrickRemoved(brick);
    return true;
}

// Runs from the brick's destroyed signal, when only its QObject part is left. The pointer is
// therefore compared and not used, and brickRemoved is not emitted.
void OxDefaultBrickUser::forget(QObject* brick)
{
    for (auto it = m_bricks.begin(); it != m_bricks.end(); ++it) {
        if (it.value() == brick) {
            m_bricks.erase(it);
            updateRoots();
            return;
        }
    }
}

void OxDefaultBrickUser::clearBricks()
{
    for (OxShaderBrick* brick : getBricks()) {
        // Removing comes before deleting, so listeners are told while the brick is still whole.
        removeBrick(brick);
        delete brick;
    }
}

void OxDefaultBrickUser::updateRoots()
{
    // The root is the brick with the lowest id whose type the set takes. With matching bricks 2
    // and 5 it is brick 2, and 5 takes over when 2 goes. Without a match the root becomes null.
    for (int i = 0; i < m_setTypes.size(); ++i) {
        OxShaderBrick* root = nullptr;
        for (OxShaderBrick* brick : qAsConst(m_bricks)) {
            if (m_setTypes[i].contains(brick->type())) {
                root = brick;
                break;
            }
        }
        m_sets[size_t(i)]->setRoot(root);
    }
}

bool OxDefaultBrickUser::compileBricks()
{
    updateRoots();
    OxBrickSetCompilerMgr* mgr = OxBrickSetCompilerMgr::getBrickSetCompilerMgr();
    bool compiled = true;
    for (const auto& set : m_sets) {
        // A set without a root or with a current shader counts as compiled, so a user with no
        // bricks gives true.
        if (!set->getRoot() || !set->needsCompile())
            continue;
        mgr->queueBrickSet(set.get());
        // This empties the whole queue, so sets of other users waiting there are compiled as well.
        mgr->forceCompileFinish();
        // The manager returns no result, so the set is asked again: if it still needs compiling,
        // the compile failed. Later sets are compiled all the same.
        compiled = compiled && !set->needsCompile();
    }
    return compiled;
}

// A network that does not compile stays in its window; the scene keeps what it had.
void OxDefaultBrickUser::applyBricks()
{
    if (!compileBricks() || !m_fromScene)
        return;
    OxSettings attributes;
    // The attributes are read once, before the loop, so all matching users get the same state.
    m_element->getAttributes(&attributes);
    OxUndoStackHold hold;
    for (IOxBrickUser* user : getSceneUsers())
        if (user->getElement() != m_element && user->getSceneKey() == getSceneKey())
            setAttributesUndoably(user->getElement(), attributes);
    hold.accept(tr("Apply %1").arg(getSceneKey()));
}

void OxDefaultBrickUser::setAttributesUndoably(OxElement* element, const OxSettings& attributes)
{
    // Shared pointers keep both states alive for the undo and redo functions, which outlast this
    // call.
    auto before = std::make_shared<OxSettings>();
    element->getAttributes(before.get());
    auto after = std::make_shared<OxSettings>(attributes);
    // The element may be deleted while the undo step remains; the step then does nothing.
    const QPointer<OxElement> target(element);
    const auto write = [target](const std::shared_ptr<OxSettings>& settings) {
        // The element's own edits while it reads itself are no steps of their own.
        OxUndoStackLock lock;
        if (target)
            target->setAttributes(settings.get());
    };
    write(after);
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxFunctionUndoItem([write, before] { write(before); }, [write, after] { write(after); }));
}

// The label, not the name: a copy made from a scene user's attributes takes
// its label (its name is its own), so the copy finds the user again.
QString OxDefaultBrickUser::getSceneKey() const
{
    return m_element->getLabel();
}

void OxDefaultBrickUser::prepareForEditing()
{
    updateRoots();
}

void OxDefaultBrickUser::writeBricks(OxSettings* settings)
{
    if (!settings)
        return;
    OxSettings bricks;
    getAttributesHelper(this, m_bricks.keys(), &bricks, true);
    // The entry is written even when there are no bricks, because readBricks() takes a missing
    // entry to mean that the present bricks stay.
    settings->setSettingsValue(kBricksKey, bricks);
}

void OxDefaultBrickUser::readBricks(const OxSettings* settings)
{
    const OxSettings* bricks = settings ? settings->getSettingsValue(kBricksKey) : nullptr;
    if (!bricks)
        return;
    clearBricks();
    QHash<QString, OxShaderBrick*> names;
    // Ids are kept because a stored link reaches a brick inside a group by the ids on its path.
    createBricks(this, bricks, names, true, true);
}

void OxDefaultBrickUser::saveBricks(OxOutFile* file, short sectionId)
{
    file->startSection(sectionId);
    // Bricks are written in id order. Unlike writeBricks(), this writes no separate list of links.
    for (OxShaderBrick* brick : qAsConst(m_bricks))
        file->writeObject(brick);
    file->endSection();
}

// Reads to the end of the section and throws OxReadError at the first object that does not fit.
// Bricks added before that stay with the element.
void OxDefaultBrickUser::loadBricks(OxInFile* file)
{
    while (!file->atSectionEnd()) {
        OxBase* loaded = file->readObject();
        auto* brick = qobject_cast<OxShaderBrick*>(loaded);
        if (!brick) {
            // `loaded` may be null here, in which case the delete does nothing.
            delete loaded;
            throw OxReadError(tr("\"%1\" holds something that is not a brick").arg(m_element->getName()));
        }
        if (addBrick(brick) < 0) {
            // Kept with the element until the failed load frees it.
            brick->setParent(m_element);
            throw OxReadError(tr("\"%1\" holds a brick of another kind of shader").arg(m_element->getName()));
        }
    }
}

bool OxDefaultBrickUser::issueBrickSet(const OxRenderSettings& settings, int index)
{
    OxBrickSet* set = getBrickSet(index);
    if (!set || !set->getRoot())
        return false;
    // A set whose network changed is compiled before it is issued, so the call may take as long as
    // a compile. A failed compile leaves the set's file name as it was, so the last shader that
    // did compile is used.
    if (set->needsCompile()) {
        OxBrickSetCompilerMgr* mgr = OxBrickSetCompilerMgr::getBrickSetCompilerMgr();
        mgr->queueBrickSet(set);
        mgr->forceCompileFinish();
    }
    // A null brick means that the whole set is bound, not the preview of a single brick.
    return set->setShader(settings, nullptr, set->getShaderFile());
}
