#include "cbvhbodypart.h"

#include <QHash>
#include <QStringList>

namespace {

// A word that names a part, and the part it names instead when a child of
// `childPart` follows it.
struct Word {
    CBvhBodyPart::Part part;
    CBvhBodyPart::Part childPart = CBvhBodyPart::Unknown;
    CBvhBodyPart::Part partAbove = CBvhBodyPart::Unknown;
};

const QHash<QString, Word>& words()
{
    using P = CBvhBodyPart;
    static const QHash<QString, Word> table = {
        {"hips", {P::Root}},
        {"pelvis", {P::Root}},
        {"root", {P::Root}},
        {"spine", {P::Trunk}},
        {"lowerback", {P::Trunk}},
        {"lowback", {P::Trunk}},
        {"back", {P::Trunk}},
        {"upperback", {P::Trunk}},
        {"torso", {P::Trunk}},
        {"waist", {P::Trunk}},
        {"abdomen", {P::Trunk}},
        {"chest", {P::Trunk}},
        {"upperchest", {P::Trunk}},
        {"neck", {P::Neck}},
        {"head", {P::Head}},
        {"collar", {P::Collar}},
        {"clavicle", {P::Collar}},
        // The collar where the upper arm follows (one naming), the upper arm itself in another.
        {"shoulder", {P::UpperArm, P::UpperArm, P::Collar}},
        {"shldr", {P::UpperArm, P::UpperArm, P::Collar}},
        {"arm", {P::UpperArm}},
        {"uparm", {P::UpperArm}},
        {"upperarm", {P::UpperArm}},
        {"forearm", {P::Forearm}},
        {"lowerarm", {P::Forearm}},
        {"lowarm", {P::Forearm}},
        {"elbow", {P::Forearm}},
        {"hand", {P::Hand}},
        {"wrist", {P::Hand}},
        // A hip of one side is its thigh, unless a thigh follows it.
        {"hip", {P::Thigh, P::Thigh, P::Unknown}},
        {"thigh", {P::Thigh}},
        {"upleg", {P::Thigh}},
        {"upperleg", {P::Thigh}},
        // The whole leg where a shin follows, else the lower leg.
        {"leg", {P::Shin, P::Shin, P::Thigh}},
        {"shin", {P::Shin}},
        {"knee", {P::Shin}},
        {"lowerleg", {P::Shin}},
        {"lowleg", {P::Shin}},
        {"calf", {P::Shin}},
        {"foot", {P::Foot}},
        {"ankle", {P::Foot}},
        {"toe", {P::Toe}},
        {"toes", {P::Toe}},
        {"toebase", {P::Toe}},
    };
    return table;
}

// Words, lower case, split at case changes ("LHipJoint": l, hip, joint),
// digits and every other character; the digits are dropped.
QStringList splitWords(const QString& name)
{
    QStringList split;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            split << word.toLower();
        word.clear();
    };
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!c.isLetter()) {
            flush();
            continue;
        }
        const bool startsWord =
            c.isUpper() && !word.isEmpty() && (word.back().isLower() || (i + 1 < name.size() && name.at(i + 1).isLower()));
        if (startsWord)
            flush();
        word += c;
    }
    flush();
    return split;
}

CBvhBodyPart::Side sideOf(const QString& word)
{
    if (word == QLatin1String("l") || word == QLatin1String("left") || word == QLatin1String("lf"))
        return CBvhBodyPart::Left;
    if (word == QLatin1String("r") || word == QLatin1String("right") || word == QLatin1String("rt"))
        return CBvhBodyPart::Right;
    return CBvhBodyPart::Middle;
}

// Words that say nothing of the part: a leading "m", "joint", "bone", a rig's prefix.
bool isFiller(const QString& word)
{
    static const QStringList fillers = {"m", "joint", "jnt", "bone", "bip", "def"};
    return fillers.contains(word);
}

} // namespace

QString CBvhBodyPart::baseName(const QString& name)
{
    QString base = name;
    const int suffix = base.lastIndexOf(QLatin1Char(':'));
    bool numeric = false;
    if (suffix >= 0 && suffix + 1 < base.size()) {
        base.mid(suffix + 1).toInt(&numeric);
        if (numeric)
            base.truncate(suffix);
    }
    const int colon = base.lastIndexOf(QLatin1Char(':'));
    return colon >= 0 && colon + 1 < base.size() ? base.mid(colon + 1) : base;
}

CBvhBodyPart CBvhBodyPart::of(const QString& name, const QVector<Part>& childParts)
{
    CBvhBodyPart found;
    QString phrase;
    for (const QString& word : splitWords(baseName(name))) {
        const Side side = sideOf(word);
        if (side != Middle && found.side == Middle)
            found.side = side;
        else if (!isFiller(word))
            phrase += word;
    }
    auto at = words().constFind(phrase);
    // All in one case ("LEFTUPLEG", "lthigh"): the side may be the phrase's start or end.
    for (const char* side : {"left", "right", "l", "r"}) {
        if (at != words().constEnd() || found.side != Middle)
            break;
        const QLatin1String prefix(side);
        const QString rest = phrase.startsWith(prefix) ? phrase.mid(prefix.size())
                             : phrase.endsWith(prefix) ? phrase.left(phrase.size() - prefix.size())
                                                       : QString();
        if (!rest.isEmpty() && words().contains(rest)) {
            at = words().constFind(rest);
            found.side = sideOf(prefix);
        }
    }
    if (at == words().constEnd())
        return CBvhBodyPart();
    const Word& word = *at;
    found.part = word.childPart != Unknown && childParts.contains(word.childPart) ? word.partAbove : word.part;
    // Trunk, neck and head are no side's; a limb needs one.
    if (found.part >= Collar && found.side == Middle)
        found.part = found.part == Thigh && phrase == QLatin1String("hip") ? Root : Unknown;
    if (found.part < Collar)
        found.side = Middle;
    if (found.part == Unknown)
        found.side = Middle;
    return found;
}
