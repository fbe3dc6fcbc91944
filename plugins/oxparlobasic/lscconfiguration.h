#pragma once

#include <QMap>
#include <QStringList>
#include <QVector>

// What a lip-sync configuration says of a figure: its speech channels with
// one weight map per phoneme, and its gesture channels with one weight map
// per gesture. A channel entry is "bone**channel"; a map takes a channel's
// position in its list to its weight.
struct LscConfiguration {
    static constexpr int PhonemeCount = 43;
    static constexpr int GestureCount = 11;

    QStringList speechChannels;
    QVector<QMap<int, float>> speechWeights = QVector<QMap<int, float>>(PhonemeCount);
    QStringList gestureChannels;
    QVector<QMap<int, float>> gestureWeights = QVector<QMap<int, float>>(GestureCount);

    // The engine's phoneme names by index, the keys of its mapping file.
    static const QStringList& phonemeNames();
};
