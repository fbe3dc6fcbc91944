#pragma once

#include "oxsoundserver.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QAudioInput;
class QIODevice;

// Tests on the desktop's sound through a server of their own, one for the
// whole program (Qt's audio keeps to the first server it meets), started
// before the first test and ended after the last.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;

    QTemporaryDir m_folder;
};

// What the default input (the null sink's monitor) hears while it runs,
// mono 16-bit at `rate`.
class MonitorCapture {
public:
    explicit MonitorCapture(int rate);
    ~MonitorCapture();
    // The samples heard so far, from the start.
    std::vector<float> samples();

private:
    std::unique_ptr<QAudioInput> m_input;
    QIODevice* m_stream = nullptr;
    QByteArray m_heard;
};

// Writes `samples` (-1 to 1) as a mono 16-bit WAV file.
void writeMonoWave(const QString& path, const std::vector<float>& samples, int rate);
// The lag of `heard` at which `played` matches it best, and how well
// (normalised cross-correlation, 1 for the same samples).
struct Match {
    int lag = -1;
    double correlation = 0.0;
};
Match bestMatch(const std::vector<float>& heard, const std::vector<float>& played);
double energy(const float* samples, size_t count);
