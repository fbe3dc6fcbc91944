/*
 * Writes the speech weights as a table, one line for each phoneme and one column for each speech
 * channel.
 */
#include "parlomappingfile.h"

#include <QIODevice>
#include <QTextStream>

void ParloMappingFile::write(QIODevice& device, const LscConfiguration& configuration)
{
    QTextStream out(&device);
    const int channels = configuration.speechChannels.size();
    out << "; Created automatically by Nuvora \n\n";
    out << "[PhonemeToSpeechTargetMapping]\n";
    out << "NumSpeechTargets=" << channels << "\n";
    const QStringList& names = LscConfiguration::phonemeNames();
    for (int phoneme = 0; phoneme < LscConfiguration::PhonemeCount; ++phoneme) {
        out << names.at(phoneme) << "=";
        // Needs an entry for every phoneme: at() does not accept an index past the end.
        const QMap<int, float>& weights = configuration.speechWeights.at(phoneme);
        for (int channel = 0; channel < channels; ++channel) {
            if (channel > 0)
                out << ", ";
            // The map holds only some channels, but a column's position is its channel number, so
            // gaps are filled. With three channels and 0.5 on channel 1, the line reads 0.0, 0.5,
            // 0.0.
            if (weights.contains(channel))
                out << weights.value(channel);
            else
                out << "0.0";
        }
        out << "\n";
    }
}
