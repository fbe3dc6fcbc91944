/*
 * Scans a pose file line by line and collects the animated channels and the highest key frame. It
 * keeps no tree of the file: an "actor" line sets the current bone, and later lines belong to that
 * bone until the next one. What the figure really has is asked through the two callbacks.
 */
#include "parlotransferreader.h"

#include <QIODevice>

namespace {

const QStringList RotateWords{QStringLiteral("rotateX"), QStringLiteral("rotateY"), QStringLiteral("rotateZ")};
const QStringList TranslateWords{QStringLiteral("translateX"), QStringLiteral("translateY"), QStringLiteral("translateZ")};
const QStringList ScaleWords{QStringLiteral("scale"), QStringLiteral("scaleX"), QStringLiteral("scaleY"),
                             QStringLiteral("scaleZ")};

// The text after the first word `word` of `words`, from the simplified line; empty without it.
QString textAfterWord(const QStringList& words, const QString& word)
{
    const int at = words.indexOf(word);
    return at < 0 ? QString() : QStringList(words.mid(at + 1)).join(QLatin1Char(' ')).trimmed();
}

// The first of `words` that is one of `channelWords`; empty for none.
QString firstChannelWord(const QStringList& words, const QStringList& channelWords)
{
    for (const QString& word : words)
        if (channelWords.contains(word))
            return word;
    return QString();
}

} // namespace

ParloTransferReader::Scan ParloTransferReader::read(QIODevice& device, const HasBone& hasBone, const HasMorph& hasMorph)
{
    Scan scan;
    QString bone;
    bool onBone = false;
    QString channel;
    while (!device.atEnd()) {
        const QByteArray bytes = device.readLine(MaxLineBytes + 1);
        // Ends the loop when a read yields nothing although the device does not report its end;
        // otherwise it could spin forever.
        if (bytes.isEmpty())
            break;
        const QString line = QString::fromLatin1(bytes).simplified();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Reset for each line, whereas bone, onBone and channel carry over from earlier lines.
        bool onProperty = false;
        if (line.contains(QLatin1Char('k'))) {
            // The "k" must stand as a word of its own: "k 30 0.5" gives frame 30. The test before
            // it only skips lines cheaply. Text that is no number converts to 0 and leaves the
            // maximum as it is.
            const int at = words.indexOf(QStringLiteral("k"));
            if (at >= 0 && at + 1 < words.size())
                scan.highestFrame = qMax(scan.highestFrame, words.at(at + 1).toInt(nullptr, 10));
        }
        if (line.contains(QLatin1String("actor"))) {
            bone = textAfterWord(words, QStringLiteral("actor"));
            // For a bone the figure lacks, this turns collecting off until the next "actor" line,
            // so its channels are dropped.
            onBone = hasBone(bone);
        }
        if (line.contains(QLatin1String("targetGeom"))) {
            channel = textAfterWord(words, QStringLiteral("targetGeom"));
            onProperty = onBone && hasMorph(bone, channel);
        }
        // A transform word opens its control of the current bone.
        for (const QStringList* channelWords : {&RotateWords, &TranslateWords, &ScaleWords}) {
            const QString word = onBone ? firstChannelWord(words, *channelWords) : QString();
            if (!word.isEmpty()) {
                channel = word;
                onProperty = true;
            }
        }
        // Adds at most one entry for a line, such as "Head**rotateX"; if several kinds of word
        // match, the last one tested wins. The same channel on two lines is listed twice.
        if (onProperty)
            scan.channels << bone + QLatin1String("**") + channel;
    }
    return scan;
}
