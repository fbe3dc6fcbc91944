#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class OxBone;
class OxMorph;
class OxSaveFilter;
class OxSkeleton;

namespace oxtest {

// What the tests of the filters that save a figure's preset share: a folder
// for the preset, its path once written, the figure's parts the tests name,
// and an empty scene after each test.
class FigurePresetTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Writes the preset of the selection with `filter` into the file `name`
    // of the folder; the result code, and the file's text into `text`.
    unsigned writePreset(OxSaveFilter& filter, const char* name, QString* text);
    // The preset passes the syntax check of node.
    void expectScriptParses(const QString& text);

    QTemporaryDir m_dir;
    QString m_path;
    OxSkeleton* m_figure = nullptr;
    OxBone* m_hip = nullptr;
    OxBone* m_thigh = nullptr;
    OxMorph* m_smile = nullptr;
};

} // namespace oxtest
