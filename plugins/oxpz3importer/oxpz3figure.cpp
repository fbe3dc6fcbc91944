// The figure section: root, welds, materials, conforming, IK chains and
// subdivision of a figure, and the actor references they use.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcontentmgr.h"
#include "oxfloatproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxpz3input.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace oxpz3figure {

// Reads the lines of a figure section, choosing the handler by an exact, case-sensitive keyword
// match. The root line settles m_curItem, on which the conforming, inkyChain and subdivision lines
// then work, so it has to come before them unless an item is already current. Welds and linked
// parameters read their further lines themselves, while an IK chain changes m_parseMode and has
// its lines handled by parseInkyChain through m_curIKChain. Actor references are resolved by
// findActorNode. Linked parameters and subdivision levels are only collected in lists here, and a
// handler returns false only after reporting an error.
bool isKeyword(const char* token, const char* keyword)
{
    return std::strcmp(token, keyword) == 0;
}

} // namespace oxpz3figure

using namespace oxpz3figure;

// Splits the figure number off the reference and looks in the item of that number. In a skeleton,
// "BODY" means the figure itself and other names mean bones. The result is null when the number or
// the name matches nothing, so callers have to test it.
OxNode* OxPZ3Importer::findActorNode(const QString& reference)
{
    QString name = reference;
    const int number = splitFigureNumber(name);
    OxNode* item = getFigureItem(number, false);
    if (!item)
        return nullptr;
    if (auto* figure = qobject_cast<OxSkeleton*>(item)) {
        if (name == QLatin1String("BODY"))
            return figure;
        return figure->findBone(name);
    }
    // For an item that is not a skeleton, its own record is checked before the search by name over
    // the scene, so that another item of the same name does not win.
    OxPz3SceneItem* record = findSceneItem(item);
    if (record && record->name == name)
        return item;
    record = findSceneItemByName(name);
    return record ? record->node : nullptr;
}

bool OxPZ3Importer::parsePoserFigure(char** tokens, int count)
{
    const char* keyword = tokens[0];
    if (isKeyword(keyword, "root")) {
        // Only the figure number of the root reference is used, and a current item that is already
        // set is kept.
        if (!m_curItem && count > 1) {
            QString name = resolveStringRes(tokens, 1, count);
            m_curItem = getFigureItem(splitFigureNumber(name), false);
        }
    } else if (isKeyword(keyword, "weld")) {
        return parseWeld(tokens, count);
    } else if (isKeyword(keyword, "material")) {
        if (count < 2) {
            reportError(tr("No material name was specified"));
            return false;
        }
        chooseItemMaterial(QString::fromUtf8(tokens[1]));
    } else if (isKeyword(keyword, "conforming")) {
        return parseConforming(tokens, count);
    } else if (isKeyword(keyword, "inkyChain")) {
        return startInkyChain(tokens, count);
    } else if (isKeyword(keyword, "subdivision")) {
        addSubdivision(m_curItem, tokens, count);
    } else if (isKeyword(keyword, "linkParms")) {
        if (count < 2) {
            reportError(tr("No master group name was specified for linkParms"));
            return false;
        }
        return parseLinkParms(tokens, count);
    }
    return true;
}

// The master actor is resolved before the loop because readLine fills tokens anew. The three lines
// are read even when that actor is unknown; otherwise they would be taken for lines of the figure
// section.
bool OxPZ3Importer::parseLinkParms(char** tokens, int count)
{
    // The master parameter, the slave actor and the slave parameter follow
    // on three lines of their own.
    OxPz3LinkParm record{findActorNode(resolveStringRes(tokens, 1, count)), nullptr, QString(), QString()};
    // The null entry marks the line that names an actor instead of a parameter. With the lines
    // "bend", "lThigh:1" and "twist", the first goes to masterChannel, the second is resolved into
    // slaveNode and the third goes to slaveChannel.
    QString* texts[] = {&record.masterChannel, nullptr, &record.slaveChannel};
    for (QString* text : texts) {
        int lineCount = 0;
        // If the input ends early, the incomplete record is dropped.
        if (!readLine(tokens, lineCount))
            return true;
        const QString line = resolveStringRes(tokens, 0, lineCount);
        if (text)
            *text = line;
        else
            record.slaveNode = findActorNode(line);
    }
    if (record.masterNode && record.slaveNode)
        m_linkParms.append(record);
    return true;
}

// The first actor stands on the weld line and the second on the line after it. A weld is added
// only if both are bones and the first belongs to a skeleton.
bool OxPZ3Importer::parseWeld(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No group name was specified for weld"));
        return false;
    }
    OxNode* first = findActorNode(resolveStringRes(tokens, 1, count));
    // An actor whose joint does not bend gets no weld. Clearing the pointer instead of returning
    // lets the next line still be read as part of this weld.
    if (OxPoserJoint* joint = poserJoint(first)) {
        if (!joint->bendingOn())
            first = nullptr;
    }
    int next = 0;
    if (!readLine(tokens, next) || next == 0)
        return true;
    OxNode* second = findActorNode(resolveStringRes(tokens, 0, next));
    auto* weldBone = qobject_cast<OxBone*>(first);
    auto* targetBone = qobject_cast<OxBone*>(second);
    OxSkeleton* figure = weldBone ? weldBone->getSkeleton() : nullptr;
    if (figure && targetBone)
        figure->addWeld(new OxWeld(weldBone, targetBone));
    return true;
}

// Makes the current figure follow the selected one, provided that the checks below all pass.
// Failing one of them is not an error, and the line is simply done with.
bool OxPZ3Importer::parseConforming(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No conforming parameter was specified"));
        return false;
    }
    if (m_fileKind != 1)
        return true;
    // A value of 0, or text that is not a number, is overruled when the content type of the file
    // being read is a conforming one. A value such as 1 skips that test.
    if (std::atoi(tokens[1]) == 0) {
        OxContentMgr::ContentType type = OxContentMgr::UnknownContent;
        if (!OxContentMgr::getTypeForContentFile(m_curFile ? m_curFile->file.name() : QString(), type) ||
            !OxContentMgr::typeIsConforming(type))
            return true;
    }
    // A follow target set earlier is kept.
    auto* figure = qobject_cast<OxSkeleton*>(m_curItem);
    if (!figure || figure->getFollowTarget())
        return true;
    OxContentMgr* content = oxApp->getContentMgr();
    if (!content)
        return true;
    // When the content manager has drop options, only the automatic and the free mode let the
    // figure follow.
    if (content->hasDropOptions() && content->getDropMode() != OxContentMgr::DropAuto &&
        content->getDropMode() != OxContentMgr::DropFree)
        return true;
    if (auto* target = qobject_cast<OxSkeleton*>(getSelectedFigure()))
        figure->setFollowTarget(target);
    return true;
}

// Adds a chain to the current figure and makes it the one that parseInkyChain fills. Without a
// name only a note is made, and the parse mode stays as it is.
bool OxPZ3Importer::startInkyChain(char** tokens, int count)
{
    if (count < 2) {
        reportNote(tr("No name was specified for inkyChain"));
        return true;
    }
    if (auto* figure = qobject_cast<OxSkeleton*>(m_curItem)) {
        static const QString dataName = QStringLiteral("PoserIKChains");
        // The chains of a figure share one data item, which is made with the first chain and found
        // again by name for later ones.
        auto* chains = qobject_cast<OxPoserIKChains*>(figure->findDataItem(dataName));
        if (!chains) {
            chains = new OxPoserIKChains();
            figure->addDataItem(chains);
        }
        m_curIKChain = new OxPoserIKChain(resolveStringRes(tokens, 1, count));
        chains->addChain(m_curIKChain);
    }
    m_parseMode = InkyChainMode;
    return true;
}

// Problems in these lines are reported as notes and true is returned, so a faulty line does not
// stop the rest of the chain from being read.
bool OxPZ3Importer::parseInkyChain(char** tokens, int count)
{
    if (!m_curIKChain)
        return true;
    const char* keyword = tokens[0];
    if (isKeyword(keyword, "on") || isKeyword(keyword, "off")) {
        m_curIKChain->setActive(isKeyword(keyword, "on"));
    } else if (isKeyword(keyword, "name")) {
        if (count < 2)
            reportNote(tr("No value specified for name in inkyChain section"));
        else
            m_curIKChain->setLabel(resolveStringRes(tokens, 1, count));
    } else if (isKeyword(keyword, "addLink")) {
        if (count < 2)
            reportNote(tr("No value specified for addLink in inkyChain section"));
        else if (OxNode* link = findActorNode(resolveStringRes(tokens, 1, count)))
            m_curIKChain->addLink(link, 1.0f, -1);
    } else if (isKeyword(keyword, "goal")) {
        if (count < 2) {
            reportNote(tr("No goal specified for IK chain"));
            return true;
        }
        // The reference is kept whole for findActorNode and for the note; the copy below is
        // shortened by splitFigureNumber.
        const QString reference = resolveStringRes(tokens, 1, count);
        if (OxNode* goal = findActorNode(reference))
            m_curIKChain->setGoal(goal);
        QString name = reference;
        // A goal may be any actor, but only a bone of a skeleton gets the flag and has its
        // translation reset.
        auto* figure = qobject_cast<OxSkeleton*>(getFigureItem(splitFigureNumber(name), false));
        if (OxBone* bone = figure ? figure->findBone(name) : nullptr) {
            auto flag = std::make_unique<OxPoserIKTargetFlag>();
            // The flag is given up to the bone only when the bone takes it; if it is rejected, the
            // unique_ptr deletes it.
            if (bone->addDataItem(flag.get()))
                flag.release();
            else
                reportNote(tr("%1 is the goal of more than one IK chain").arg(reference));
            // The chain places the goal; its own translation stays at rest.
            for (OxFloatProperty* translation : {bone->getXPosControl(), bone->getYPosControl(), bone->getZPosControl()}) {
                translation->setDefaultValue(0.0f);
                translation->deleteAllKeys();
            }
        }
    } else if (isKeyword(keyword, "linkWeight")) {
        // The line "linkWeight 2 0.5" passes 2 and 0.5 on to the chain.
        if (count < 3)
            reportNote(tr("No values specified for linkWeight in inkyChain section"));
        else
            m_curIKChain->setLinkWeight(std::atoi(tokens[1]), float(std::atof(tokens[2])));
    }
    return true;
}

// Unlike parseConforming, this uses the figure that the line names by its number, and it replaces
// a follow target already set. If that number belongs to no skeleton, the present target stays.
bool OxPZ3Importer::parseConformingTarget(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No conforming target was specified"));
        return false;
    }
    if (!m_curItem) {
        reportWarning(QStringLiteral("NULL object for conformingTarget"));
        return true;
    }
    auto* figure = qobject_cast<OxSkeleton*>(m_curItem);
    if (!figure)
        return true;
    QString name = resolveStringRes(tokens, 1, count);
    if (auto* target = qobject_cast<OxSkeleton*>(getFigureItem(splitFigureNumber(name), false)))
        figure->setFollowTarget(target);
    return true;
}

// A missing level, or one that is not a number, reads as 0 and is not recorded. The node may be
// null, because a subdivision line can come while no item is current.
void OxPZ3Importer::addSubdivision(OxNode* node, char** tokens, int count)
{
    const int level = count > 1 ? std::atoi(tokens[1]) : 0;
    if (level != 0 && node)
        m_subdivisions.append({node, level});
}
