/*
 * Parses the line-based text of a lip-sync configuration into channel lists and weight maps in a
 * single pass. read() remembers the current phoneme and gesture, and readChannel() takes the three
 * lines after a channel definition from the same LscLines, so both advance one shared position.
 * Copies between phonemes are gathered on the way and carried out after the last line, when the
 * maps they draw from have been read.
 */
#include "lscreader.h"

#include <QBuffer>
#include <QTextStream>

namespace {

constexpr int ShortSil = 41;
constexpr int Sil = 40;
constexpr int Flap = 42;
constexpr int D = 33;

// The second blank-separated field of a simplified line as an integer.
bool secondFieldNumber(const QString& line, int& number)
{
    // Simplifying first folds tabs and runs of blanks, so "  phonemedef   12" gives the fields
    // "phonemedef" and "12".
    const QStringList fields = line.simplified().split(QLatin1Char(' '));
    bool ok = false;
    if (fields.size() > 1)
        number = fields.at(1).toInt(&ok, 10);
    return ok;
}

// Hands out the lines of a device one after another. Past the end nextTrimmed() gives an empty
// string, so a definition cut short ends in empty names and no weight.
class LscLines {
public:
    explicit LscLines(QIODevice& device) : m_stream(&device) {}
    bool next(QString& line) { return m_stream.readLineInto(&line); }
    QString nextTrimmed()
    {
        QString line;
        m_stream.readLineInto(&line);
        return line.trimmed();
    }

private:
    QTextStream m_stream;
};

// Reads bone, channel and weight lines after a channel definition; the entry
// joins `channels` when new and its weight, when a number, goes into `weights`.
// Returns false when the entry could not be placed; `line` becomes the weight line.
bool readChannel(LscLines& lines, QStringList& channels, QMap<int, float>& weights, QString& line)
{
    const QString bone = lines.nextTrimmed();
    const QString channel = lines.nextTrimmed();
    const QString entry = bone + QLatin1String("**") + channel;
    int index = channels.indexOf(entry);
    if (index < 0) {
        channels.append(entry);
        index = channels.indexOf(entry);
        if (index < 0)
            return false;
    }
    line = lines.nextTrimmed();
    bool ok = false;
    const float weight = line.toFloat(&ok);
    if (ok)
        weights[index] = weight;
    return true;
}

} // namespace

int LscReader::gestureIndex(const QString& name)
{
    static const QStringList gestures{"Raise Left Eyebrow",  "Raise Right Eyebrow", "Blink Left",       "Blink Right",
                                      "Head Bend",           "Head Side-Side",      "Head Twist",       "Left Eye Side-Side",
                                      "Right Eye Side-Side", "Left Eye Up-Down",    "Right Eye Up-Down"};
    return gestures.indexOf(name);
}

int LscReader::readText(const QString& text, LscConfiguration& configuration)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, configuration);
}

int LscReader::read(QIODevice& device, LscConfiguration& configuration)
{
    // Starting from a fresh value keeps the weight vectors at 43 and 11 maps, which the indexing
    // below relies on.
    configuration = LscConfiguration();
    QMap<int, int> copies;
    int phoneme = -1;
    QMap<int, float>* phonemeMap = nullptr;
    int gesture = -1;
    QMap<int, float>* gestureMap = nullptr;

    LscLines lines(device);
    QString line;
    while (lines.next(line)) {
        if (line.contains(QLatin1String("phonemedef"))) {
            int number = -1;
            // A number that does not parse or is out of range leaves no current map, so the
            // channels that follow are ignored until the next valid phoneme line.
            phoneme = secondFieldNumber(line, number) ? number : -1;
            phonemeMap =
                phoneme >= 0 && phoneme < LscConfiguration::PhonemeCount ? &configuration.speechWeights[phoneme] : nullptr;
        }
        if (phoneme >= 0 && phonemeMap) {
            if (line.contains(QLatin1String("ChannelDef"))) {
                if (!readChannel(lines, configuration.speechChannels, *phonemeMap, line))
                    return ChannelNotPlaced;
            } else if (line.contains(QLatin1String("copyof"))) {
                int source = -1;
                if (secondFieldNumber(line, source))
                    copies[phoneme] = source;
            }
        }
        if (line.contains(QLatin1String("gesture"))) {
            // Section 1 to the end keeps names of several words whole: "gesture Blink Left" gives
            // "Blink Left".
            gesture = gestureIndex(line.simplified().section(QLatin1Char(' '), 1));
            gestureMap = gesture >= 0 ? &configuration.gestureWeights[gesture] : nullptr;
        }
        // While a phoneme is current, a line spelled exactly "ChannelDef" was taken by the branch
        // above, and `line` now holds its weight. Another spelling, such as "channelDef", reaches
        // this branch alone.
        if (gesture >= 0 && gestureMap && line.contains(QLatin1String("ChannelDef"), Qt::CaseInsensitive)) {
            if (!readChannel(lines, configuration.gestureChannels, *gestureMap, line))
                return ChannelNotPlaced;
        }
    }

    // An empty ShortSil borrows from Sil and an empty Flap from D. QMap runs in ascending key
    // order, so a Sil (40) that is itself a copy of 5 is filled before ShortSil (41) reads it.
    if (configuration.speechWeights[ShortSil].isEmpty())
        copies[ShortSil] = Sil;
    if (configuration.speechWeights[Flap].isEmpty())
        copies[Flap] = D;
    // Phoneme 0 is never copied to or from.
    for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy) {
        const int target = copy.key();
        const int source = copy.value();
        if (target >= 1 && target < LscConfiguration::PhonemeCount && source >= 1 && source < LscConfiguration::PhonemeCount)
            configuration.speechWeights[target] = configuration.speechWeights[source];
    }
    return Ok;
}
