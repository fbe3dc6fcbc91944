/*
 * Decides whether a bone's label stands for one of a fixed set of bone names. Each name gets
 * wildcard patterns, from a table of exceptions or else by a rule on its spelling, and the rows
 * are built once on first use. A label matches when it equals the name or contains a match of one
 * of its patterns.
 */
#include "bonealiastable.h"

#include <QHash>
#include <QRegExp>

namespace {

const char* const kRowNames[] = {"Hip",      "lButt",   "lThigh",  "lShin",    "lFoot",   "lToe",    "rButt",   "rThigh",
                                 "rShin",    "rFoot",   "rToe",    "Abdomen",  "Chest",   "Figure",  "lCollar", "lShldr",
                                 "lForeArm", "lHand",   "lPinky1", "lPinky2",  "lPinky3", "lRing1",  "lRing2",  "lRing3",
                                 "lMid1",    "lMid2",   "lMid3",   "lIndex1",  "lIndex2", "lIndex3", "lThumb1", "lThumb2",
                                 "lThumb3",  "rCollar", "rShldr",  "rForeArm", "rHand",   "rPinky1", "rPinky2", "rPinky3",
                                 "rRing1",   "rRing2",  "rRing3",  "rMid1",    "rMid2",   "rMid3",   "rIndex1", "rIndex2",
                                 "rIndex3",  "rThumb1", "rThumb2", "rThumb3",  "Neck",    "Head",    "lEye",    "rEye"};

// Rows whose patterns do not follow the rule.
const QHash<QString, QStringList>& exceptions()
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("lButt"), {QStringLiteral("[lL]*[bB]uttock")}},
        {QStringLiteral("rButt"), {QStringLiteral("[rR]*[bB]uttock")}},
        {QStringLiteral("lShldr"), {QStringLiteral("[lL]*[sS]h*ld*r")}},
        {QStringLiteral("rShldr"), {QStringLiteral("[rR]*[sS]h*ld*r")}},
        {QStringLiteral("lForeArm"), {QStringLiteral("[lL]*[fF]ore[aA]rm")}},
        {QStringLiteral("rForeArm"), {QStringLiteral("[rR]*[fF]ore[aA]rm")}},
        {QStringLiteral("Neck"), {QStringLiteral("[nN]eck"), QStringLiteral("[nN]eck*1")}},
        {QStringLiteral("Figure"), {}}};
    return table;
}

QString bothCases(QChar letter)
{
    return QStringLiteral("[%1%2]").arg(letter.toLower(), letter.toUpper());
}

// A side letter becomes both cases and a star, the next letter both cases, a
// trailing digit gets a star before it: lPinky1 gives "[lL]*[pP]inky*1".
QString patternByRule(QString name)
{
    QString pattern;
    // Only a small l or r before a capital counts as a side: rToe becomes "[rR]*[tT]oe", while
    // Head has no side and becomes "[hH]ead".
    if (name.size() > 1 && (name[0] == QLatin1Char('l') || name[0] == QLatin1Char('r')) && name[1].isUpper()) {
        pattern = bothCases(name[0]) + QLatin1Char('*');
        name.remove(0, 1);
    }
    pattern += bothCases(name[0]);
    QString rest = name.mid(1);
    if (!rest.isEmpty() && rest.back().isDigit())
        rest.insert(rest.size() - 1, QLatin1Char('*'));
    return pattern + rest;
}

QVector<BoneAliasTable::Row> buildRows()
{
    QVector<BoneAliasTable::Row> rows;
    for (const char* name : kRowNames) {
        const QString text = QLatin1String(name);
        // An entry in the exceptions replaces the rule even when its list is empty, so Figure ends
        // up with no pattern and matches by equality alone.
        rows << BoneAliasTable::Row{text, exceptions().value(text, {patternByRule(text)})};
    }
    return rows;
}

} // namespace

const QVector<BoneAliasTable::Row>& BoneAliasTable::rows()
{
    static const QVector<Row> table = buildRows();
    return table;
}

// The name is compared with its case; an unknown one gives an empty list.
QStringList BoneAliasTable::patternsFor(const QString& name)
{
    for (const Row& row : rows())
        if (row.name == name)
            return row.patterns;
    return {};
}

bool BoneAliasTable::matches(const QString& name, const QString& label)
{
    // Needed beside the patterns: lButt does not fit its own pattern "[lL]*[bB]uttock", and names
    // without patterns can match only here.
    if (label == name)
        return true;
    for (const QString& pattern : patternsFor(name))
        if (label.contains(QRegExp(pattern, Qt::CaseInsensitive, QRegExp::Wildcard)))
            return true;
    return false;
}
