#include "cbvhreader.h"

#include "cbvhlinereader.h"

#include <QBuffer>
#include <QFile>
#include <QRegExp>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace {

// A number as the file writes it; anything malformed or not finite reads 0.
float readNumber(const char* begin, const char* end)
{
    if (begin < end && *begin == '+')
        ++begin;
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? value : 0.0f;
}

float readNumber(const QByteArray& token)
{
    return readNumber(token.constData(), token.constData() + token.size());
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
}

void CBvhReader::readBvhHierarchy(const QByteArray& line)
{
    const QList<QByteArray> tokens = line.simplified().split(' ');
    const int count = tokens.size();
    for (int at = 0; at < count && !tokens[at].isEmpty();) {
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
            ++m_current.depth;
            ++at;
        } else if (token.contains("ROOT") || token.contains("JOINT")) {
            // The name is the rest of the line, a brace there included.
            m_current.reset(token.contains("ROOT"));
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
                m_current.offset[axis] = at + 1 + axis < count ? readNumber(tokens[at + 1 + axis]) : 0.0f;
            appendRecord(0);
            at += 4;
        } else if (token.contains("CHANNELS")) {
            at = readChannels(tokens, at + 1);
        } else if (token.contains("MOTION")) {
            // The marker takes no value, whatever the last record was.
            m_current.channelFlags = CBvhHeader::NoFlags;
            appendRecord(0);
            ++at;
        } else if (token.contains("Frames:")) {
            m_frameCount = at + 1 < count ? tokens[at + 1].toInt() : 0;
            at += 2;
        } else if (token.contains("Frame")) {
            m_headerMode = false;
            if (at + 1 < count && tokens[at + 1].contains("Time:")) {
                m_frameTime = at + 2 < count ? readNumber(tokens[at + 2]) : 0.0f;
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
    if (!number || channels <= 0)
        return at;
    // Never past the line's end, whatever the count says.
    const int stop = int(std::min<qint64>(qint64(at) + channels, tokens.size()));
    for (; at < stop; ++at) {
        for (int code = 0; code < 9; ++code) {
            if (tokens[at].contains(kChannels[code])) {
                appendRecord(CBvhHeader::XPos + code);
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
    if (m_current.channelFlags == CBvhHeader::Names && m_mapJoint)
        m_mapJoint(m_current);
    auto record = std::make_unique<CBvhHeader>(m_current);
    record->parent = findParentRecord(record->depth - 1);
    if (CBvhHeader* parent = record->parent) {
        record->startPt = parent->startPt + record->offset;
        parent->endPt = record->startPt;
        if (record->channelFlags == CBvhHeader::Names)
            ++parent->children;
    }
    m_records.push_back(std::move(record));
}

CBvhHeader* CBvhReader::findParentRecord(int depth) const
{
    if (depth <= 0)
        return nullptr;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        if ((*it)->depth == depth && (*it)->channelFlags == CBvhHeader::Names)
            return it->get();
    return nullptr;
}

void CBvhReader::readMotionLine(const QByteArray& line, const BoneSink& apply) const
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
        if (p == end && !first)
            break;
        first = false;
        const char* const stop = std::find_if(p, end, isBlank);
        const float value = readNumber(p, stop);
        p = stop;
        if (bone.record && (bone.record->sname != record->sname || bone.record->node != record->node))
            flush();
        if (!bone.record)
            bone.record = record;
        const int flag = record->channelFlags;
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
    while (lines.readLine(line)) {
        if (m_headerMode)
            readBvhHierarchy(line);
        else
            motion.append(line);
    }
    return motion;
}

bool CBvhReader::acceptsFile(const QString& path)
{
    if (QRegExp(QStringLiteral("*.bvh"), Qt::CaseInsensitive, QRegExp::Wildcard).indexIn(path) < 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CBvhLineReader lines(file);
    QByteArray first;
    return lines.readLine(first) && first.contains("HIERARCHY");
}

bool CBvhReader::isIgnoredJoint(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("\\bbody\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numbered(QStringLiteral("body:[0-9]"), QRegularExpression::CaseInsensitiveOption);
    return name.contains(QLatin1String("WORLD_ROOT")) || word.match(name).hasMatch() || numbered.match(name).hasMatch();
}
