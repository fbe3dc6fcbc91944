/*
 * Turns BVH text into a flat, ordered list of records and then splits each motion line into values
 * per joint. Header words change one working record, m_current; an OFFSET, a recognised channel
 * name, MOTION or the brace closing an End Site appends a copy of it. Motion values carry no
 * names, so they are matched to the channel records purely by list order, and the header has to be
 * read to its end first. A refusal stops header reading until resetReader, while lesser damage is
 * counted and read around.
 */
#include "cbvhreader.h"

#include "cbvhlinereader.h"

#include <QBuffer>
#include <QFile>
#include <QRegExp>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace {

// A number as the file writes it; anything malformed, out of range or not
// finite reads 0 and is counted in `bad`.
float readNumber(const char* begin, const char* end, int& bad)
{
    if (begin < end && *begin == '+')
        ++begin;
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Parsing "1.5x" succeeds but stops at the x, so the end has to be compared as well;
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error == std::errc() && stop == end && std::isfinite(value))
        return value;
    ++bad;
    return 0.0f;
}

float readNumber(const QByteArray& token, int& bad)
{
    return readNumber(token.constData(), token.constData() + token.size(), bad);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

} // namespace

CBvhReader::CBvhReader(Records& records) : m_records(records)
{
    m_current.reset(true);
}

void CBvhReader::resetReader()
{
    m_headerMode = true;
    m_inEndSite = false;
    m_records.clear();
    m_current.reset(true);
    m_frameCount = -1;
    m_frameTime = 0.0f;
    m_jointCount = 0;
    m_channelCount = 0;
    m_lastJointAtDepth.clear();
    m_refusal.clear();
    m_damage = Damage();
}

void CBvhReader::refuse(const QString& reason)
{
    if (m_refusal.isEmpty())
        m_refusal = reason;
}

void CBvhReader::readBvhHierarchy(const QByteArray& line)
{
    if (!m_refusal.isEmpty())
        return;
    const QList<QByteArray> tokens = line.simplified().split(' ');
    const int count = tokens.size();
    // A blank line simplifies to nothing and splits into one empty token, which ends the loop at
    // once.
    for (int at = 0; at < count && !tokens[at].isEmpty();) {
        // Words are matched by substring, so the order of the tests counts: "Frames:" contains
        // "Frame" and has to be tried first.
        const QByteArray& token = tokens[at];
        if (token.contains("HIERARCHY")) {
            m_headerMode = true;
            ++at;
        } else if (token.contains("}")) {
            if (m_inEndSite) {
                appendRecord(CBvhHeader::EndCh);
                m_current.reset(false);
                m_inEndSite = false;
            }
            --m_current.depth;
            ++at;
        } else if (token.contains("{")) {
            if (++m_current.depth > MaxDepth)
                return refuse(QStringLiteral("The file's joints are nested more than %1 levels deep.").arg(MaxDepth));
            ++at;
        } else if (token.contains("ROOT") || token.contains("JOINT")) {
            // The name is the rest of the line, a brace there included.
            m_current.reset(token.contains("ROOT"));
            // Nothing is appended yet. The joint's record follows at its OFFSET, when the brace
            // has raised the depth and the offset is known.
            m_current.channelFlags = CBvhHeader::Names;
            m_current.sname = QString::fromLatin1(tokens.mid(at + 1).join(' ')).trimmed();
            return;
        } else if (token.contains("End")) {
            if (at + 1 < count && tokens[at + 1].contains("Site")) {
                m_current.reset(false);
                m_inEndSite = true;
                m_current.channelFlags = CBvhHeader::EndCh;
            }
            at += 2;
        } else if (token.contains("OFFSET")) {
            for (int axis = 0; axis < 3; ++axis)
                m_current.offset[axis] = at + 1 + axis < count ? readNumber(tokens[at + 1 + axis], m_damage.badNumbers) : 0.0f;
            if (m_current.channelFlags == CBvhHeader::Names && ++m_jointCount > MaxJoints)
                return refuse(QStringLiteral("The file holds more than %1 joints.").arg(MaxJoints));
            appendRecord(0);
            at += 4;
        } else if (token.contains("CHANNELS")) {
            at = readChannels(tokens, at + 1);
            if (m_channelCount > MaxChannels)
                return refuse(QStringLiteral("The file holds more than %1 channels.").arg(MaxChannels));
        } else if (token.contains("MOTION")) {
            // The marker takes no value, whatever the last record was.
            m_current.channelFlags = CBvhHeader::NoFlags;
            appendRecord(0);
            ++at;
        } else if (token.contains("Frames:")) {
            bool number = false;
            const int frames = at + 1 < count ? tokens[at + 1].toInt(&number) : -1;
            m_frameCount = number && frames >= 0 ? frames : -1;
            at += 2;
        } else if (token.contains("Frame")) {
            m_headerMode = false;
            if (at + 1 < count && tokens[at + 1].contains("Time:")) {
                int bad = 0;
                m_frameTime = at + 2 < count ? readNumber(tokens[at + 2], bad) : 0.0f;
                at += 3;
            } else {
                ++at;
            }
        } else {
            ++at;
        }
    }
}

int CBvhReader::readChannels(const QList<QByteArray>& tokens, int at)
{
    static const char* const kChannels[] = {"Xposition", "Yposition", "Zposition", "Xrotation", "Yrotation",
                                            "Zrotation", "Xscale",    "Yscale",    "Zscale"};
    bool number = false;
    const int channels = at < tokens.size() ? tokens[at].toInt(&number) : 0;
    ++at;
    // With CHANNELS as the last word this is -1: no damage is counted, the loop does not run, and
    // the returned index ends the caller's loop.
    const int namesOnTheLine = tokens.size() - at;
    // The motion's columns follow the names the line holds: a count that
    // disagrees (none, below one, beyond the line) gives way to them.
    const bool countHolds = number && channels >= 0 && channels <= namesOnTheLine && (channels > 0 || namesOnTheLine == 0);
    if (!countHolds && namesOnTheLine > 0)
        ++m_damage.channelCounts;
    // "CHANNELS 6 Xposition Yposition Zposition" has 3 names for a count of 6, so the count is
    // dropped, one damage is noted and the 3 names are read. A smaller count, such as 2, holds,
    // and the caller skips the third name as an unknown word.
    const int stop = countHolds ? at + channels : tokens.size();
    // Lets the total reach one more than MaxChannels, which is how the caller sees that the limit
    // is passed.
    for (; at < stop && m_channelCount <= MaxChannels; ++at) {
        for (int code = 0; code < 9; ++code) {
            if (tokens[at].contains(kChannels[code])) {
                // The table follows the order of the codes: "Zrotation" at index 5 becomes XPos +
                // 5, which readMotionLine takes as ZRot.
                appendRecord(CBvhHeader::XPos + code);
                ++m_channelCount;
                break;
            }
        }
    }
    return at;
}

void CBvhReader::appendRecord(int code)
{
    if (code != 0)
        m_current.channelFlags = code;
    // Runs on m_current before the copy is made, so what the mapper writes there also reaches the
    // joint's channel records, copied from it later.
    if (m_current.channelFlags == CBvhHeader::Names && m_mapJoint)
        m_mapJoint(m_current);
    auto record = std::make_unique<CBvhHeader>(m_current);
    const int parentDepth = record->depth - 1;
    // A joint at depth 3 looks up entry 2; one at depth 1 has no parent. Channel records share
    // their joint's depth and so get the same parent.
    record->parent = parentDepth > 0 && parentDepth < int(m_lastJointAtDepth.size()) ? m_lastJointAtDepth[parentDepth] : nullptr;
    if (CBvhHeader* parent = record->parent) {
        // Offsets add up down the tree: a parent starting at (0, 10, 0) and an offset of (0, 5, 0)
        // give (0, 15, 0). The parent's endPt ends up at the start of its last child.
        record->startPt = parent->startPt + record->offset;
        parent->endPt = record->startPt;
        if (record->channelFlags == CBvhHeader::Names)
            ++parent->children;
    }
    if (record->channelFlags == CBvhHeader::Names && record->depth >= 0) {
        // Skipped depths are filled with null, so a joint below a gap finds no parent.
        if (record->depth >= int(m_lastJointAtDepth.size()))
            m_lastJointAtDepth.resize(size_t(record->depth) + 1, nullptr);
        // Stays valid after the move below, which hands over ownership without moving the object.
        m_lastJointAtDepth[size_t(record->depth)] = record.get();
    }
    m_records.push_back(std::move(record));
}

void CBvhReader::readMotionLine(const QByteArray& line, const BoneSink& apply)
{
    const char* p = line.constData();
    const char* const end = p + line.size();
    BoneValues bone;
    const auto flush = [&]() {
        if (bone.record)
            apply(bone);
        bone = BoneValues();
    };
    bool first = true;
    for (const std::unique_ptr<CBvhHeader>& held : m_records) {
        CBvhHeader* record = held.get();
        if (!record->isChannel())
            continue;
        while (p < end && isBlank(*p))
            ++p;
        // An empty line still gives its first channel a 0.
        if (p == end && !first) {
            // Counted once per line. The remaining channels get no value, but the joint being
            // filled is still flushed after the loop with what it has.
            ++m_damage.shortLines;
            break;
        }
        first = false;
        const char* const stop = std::find_if(p, end, isBlank);
        int bad = 0;
        const float value = p == end ? 0.0f : readNumber(p, stop, bad);
        m_damage.badNumbers += bad;
        p = stop;
        if (bone.record && (bone.record->sname != record->sname || bone.record->node != record->node))
            flush();
        if (!bone.record)
            bone.record = record;
        const int flag = record->channelFlags;
        // Relies on the codes running positions, rotations, scales. Values land by axis, whatever
        // order the file lists the channels in.
        if (flag <= CBvhHeader::ZPos) {
            bone.position[flag - CBvhHeader::XPos] = value;
            bone.positionUsed[flag - CBvhHeader::XPos] = true;
        } else if (flag <= CBvhHeader::ZRot) {
            bone.rotation[flag - CBvhHeader::XRot] = value;
            bone.hasRotation = true;
        } else {
            bone.scale[flag - CBvhHeader::XScl] = value;
            bone.hasScale = true;
        }
    }
    flush();
}

QList<QByteArray> CBvhReader::readText(const QByteArray& text)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CBvhLineReader lines(buffer);
    resetReader();
    QList<QByteArray> motion;
    QByteArray line;
    while (m_refusal.isEmpty() && lines.readLine(line)) {
        if (m_headerMode)
            readBvhHierarchy(line);
        else
            motion.append(line);
    }
    return motion;
}

bool CBvhReader::acceptsFile(const QString& path)
{
    // A file of another kind under this name is refused by the import, which says so.
    return QRegExp(QStringLiteral("*.bvh"), Qt::CaseInsensitive, QRegExp::Wildcard).indexIn(path) >= 0 &&
           QFile(path).open(QIODevice::ReadOnly);
}

bool CBvhReader::beginsBvhFile(const QByteArray& firstLine)
{
    return firstLine.contains("HIERARCHY");
}

void CBvhReader::forEachRunMember(Records& records, const std::function<void(CBvhHeader&, const CBvhHeader&)>& take)
{
    size_t first = 0;
    // For names A, A, A, B, B, `take` gets records 1 and 2 with 0, then 4 with 3.
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i - 1]->sname != records[i]->sname)
            first = i;
        else
            take(*records[i], *records[first]);
    }
}

bool CBvhReader::isIgnoredJoint(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("\\bbody\\b"), QRegularExpression::CaseInsensitiveOption);
    // Catches names such as "upperbody:3", where "body" does not begin a word and the first
    // pattern fails.
    static const QRegularExpression numbered(QStringLiteral("body:[0-9]"), QRegularExpression::CaseInsensitiveOption);
    return name.contains(QLatin1String("WORLD_ROOT")) || word.match(name).hasMatch() || numbered.match(name).hasMatch();
}
