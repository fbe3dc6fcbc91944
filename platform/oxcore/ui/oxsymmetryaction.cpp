/*
 * Mirrors a pose between bones paired by name. prepare asks for the leading side and keeps the
 * answer in m_leftToRight, which actOn then reads, so prepare has to come first. actOn looks up
 * the partner of each leading-side node and hands the pair to mirrorPose.
 */
#include "oxsymmetryaction.h"

#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxnodevalues.h"

#include <QHash>

OxSymmetryAction::OxSymmetryAction()
    : OxSceneScopeAction(tr("Symmetry…"), tr("Copy the pose of one side of the selected figure to the other side"), Figure)
{
}

QString OxSymmetryAction::getActionGroup() const
{
    return tr("Figure");
}

QString OxSymmetryAction::otherSideName(const QString& name, bool leftToRight)
{
    // Whole words in any case ("leftEye", "Left Arm"), or the one-letter
    // prefix of a capitalised name ("lHand").
    static const std::pair<QLatin1String, QLatin1String> sides[] = {{QLatin1String("left"), QLatin1String("right")},
                                                                    {QLatin1String("l"), QLatin1String("r")}};
    for (const auto& [left, right] : sides) {
        const QString from = leftToRight ? left : right;
        QString to = leftToRight ? right : left;
        // The name must go on after the side word, so plain "left" gives no partner. This also
        // makes the look at the second letter below valid.
        if (name.size() <= from.size() || !name.startsWith(from, Qt::CaseInsensitive))
            continue;
        // "lHand" passes, while "lowerJaw" fails on its second letter and "LHand" on its first.
        if (from.size() == 1 && (name.at(0) != from.at(0) || !name.at(1).isUpper()))
            continue;
        // The new side word takes over the capital: "LeftArm" becomes "RightArm", "leftEye"
        // becomes "rightEye".
        if (name.at(0).isUpper())
            to[0] = to.at(0).toUpper();
        return to + name.mid(from.size());
    }
    return QString();
}

void OxSymmetryAction::mirrorPose(const OxNode* from, OxNode* to)
{
    // Source and target channels are matched by index, so both nodes must list theirs in the same
    // order and number.
    const QList<OxFloatProperty*> source = OxNodeValues::transformChannels(from);
    const QList<OxFloatProperty*> target = OxNodeValues::transformChannels(to);
    const QList<OxFloatProperty*> mirrored{from->getXPosControl(), from->getYRotControl(), from->getZRotControl()};
    for (int i = 0; i < source.size(); ++i)
        if (!target.at(i)->isLocked()) {
            const double value = source.at(i)->getRawDoubleValue();
            target.at(i)->setDoubleValue(mirrored.contains(source.at(i)) ? -value : value);
        }
}

bool OxSymmetryAction::prepare(const QList<OxNode*>& nodes)
{
    const int choice =
        OxMessageBox::askChoice(QMessageBox::Question, oxApp ? oxApp->getInterface() : nullptr, tr("Symmetry"),
                                tr("Copy the pose of which side of %1 to the other side?").arg(nodes.first()->getLabel()),
                                {tr("&Left to Right"), tr("&Right to Left"), tr("&Cancel")}, 0, 2);
    // The answer is the button's index: 0 leads with the left, 1 with the right, and Cancel
    // returns false.
    m_leftToRight = choice == 0;
    return choice == 0 || choice == 1;
}

void OxSymmetryAction::actOn(const QList<OxNode*>& nodes)
{
    // Of two nodes with the same name the later one replaces the earlier as a partner.
    QHash<QString, OxNode*> byName;
    for (OxNode* node : nodes)
        byName.insert(node->getName(), node);
    // Names of the following side give an empty result, so a bone that was just written is not
    // read as a source.
    for (const OxNode* node : nodes) {
        const QString other = otherSideName(node->getName(), m_leftToRight);
        if (OxNode* partner = other.isEmpty() ? nullptr : byName.value(other))
            mirrorPose(node, partner);
    }
}
