#pragma once

#include <QStringList>
#include <functional>

class QIODevice;

// Notes which channels the outside lip-sync program's transfer file (a pose
// file) animates and up to which frame: the channels of a figure's bones,
// each as "bone**channel" (a morph by name, or rotateX ... scaleZ), in the
// order their lines come.
class ParloTransferReader {
public:
    // Reads at most this many bytes at a time; a longer line is read in parts.
    static constexpr int MaxLineBytes = 2047;

    struct Scan {
        QStringList channels;
        int highestFrame = 0;
    };
    // Whether the figure has the bone, and a morph of that name on the bone.
    using HasBone = std::function<bool(const QString& bone)>;
    using HasMorph = std::function<bool(const QString& bone, const QString& morph)>;

    static Scan read(QIODevice& device, const HasBone& hasBone, const HasMorph& hasMorph);
};
