/*
 * Checks that the OBJ import dialog and a set of options carry the same values in both directions.
 * Each test fills the options with the importer's defaults, puts them into a frame with
 * setFrameOptions, changes widgets where needed and reads the result back with getFrameOptions.
 * Widgets are looked up by their visible text, so rewording a label breaks the lookup. The last
 * test also covers a setting that is stored outside the frame and outlives it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <gtest/gtest.h>

#include "oxappsettings.h"
#include "oxfileiosettings.h"

#include "oxobjimporter.h"
#include "oxobjimportframe.h"
#include "oxobjimportpresetwgt.h"

namespace {

// Searches all levels below the parent and returns the first match, or null if there is none.
// QGroupBox has title() and no text(), so the choice is made at compile time; with a plain if the
// text() call would not compile for it.
template <class T> T* child(const QWidget& parent, const QString& text)
{
    for (T* widget : parent.findChildren<T*>()) {
        if constexpr (std::is_same_v<T, QGroupBox>) {
            if (widget->title() == text)
                return widget;
        } else if (widget->text() == text) {
            return widget;
        }
    }
    return nullptr;
}

// The options as the import framework shows them: the importer's defaults in the frame.
OxFileIOSettings shownAndReadBack(OxObjImportFrame& frame, OxFileIOSettings options)
{
    // The options were passed by value, so the caller's set stays as it was. The frame writes its
    // values over the copy, and keys it does not show pass through. setFrameOptions must have run
    // before.
    frame.getFrameOptions(options);
    return options;
}

TEST(ObjImportFrame, OffersThePresetAndAllReadingOptionsAtFirst)
{
    OxFileIOSettings options;
    OxObjImporter().getDefaultOptions(options);
    OxObjImportFrame frame;
    frame.setFrameOptions(options);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Import : Wavefront Object (.obj)"));
    const auto* preset = frame.findChild<QComboBox*>(QStringLiteral("Preset"));
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->currentText(), QStringLiteral("Veltra (1 unit = 8ft)"));
    const OxFileIOSettings result = shownAndReadBack(frame, options);
    EXPECT_FLOAT_EQ(result.getFloatValue(QStringLiteral("Scale")), 243.84f);
    // The fallback is false, so a missing key fails the check just as a wrong value does.
    for (const char* key : {"IncludeG", "IncludeVT", "IncludeUsemtl", "IncludeMtllib"})
        EXPECT_TRUE(result.getBoolValue(QLatin1String(key), false)) << key;
    // The axes the frame does not show are kept.
    EXPECT_EQ(result.getStringValue(QStringLiteral("VertAxis")), QStringLiteral("Y"));
}

TEST(ObjImportFrame, TurningGroupsOffGreysOutTheInnerOptionsButKeepsThem)
{
    OxFileIOSettings options;
    OxObjImporter().getDefaultOptions(options);
    OxObjImportFrame frame;
    frame.setFrameOptions(options);
    QGroupBox* groups = child<QGroupBox>(frame, QStringLiteral("Read Groups (g)"));
    QCheckBox* uvs = child<QCheckBox>(frame, QStringLiteral("Read UV Coordinates (vt)"));
    QGroupBox* surfaces = child<QGroupBox>(frame, QStringLiteral("Read Surfaces (usemtl)"));
    QCheckBox* library = child<QCheckBox>(frame, QStringLiteral("Read Material Library (mtllib & .mtl)"));
    ASSERT_TRUE(groups && uvs && surfaces && library);
    // Qt disables the children of a checkable group box when it is unchecked but leaves their own
    // check marks alone. The frame must therefore read the marks and not whether a widget is
    // enabled.
    groups->setChecked(false);
    EXPECT_FALSE(uvs->isEnabled());
    EXPECT_FALSE(library->isEnabled());
    const OxFileIOSettings result = shownAndReadBack(frame, options);
    EXPECT_FALSE(result.getBoolValue(QStringLiteral("IncludeG"), true));
    EXPECT_TRUE(result.getBoolValue(QStringLiteral("IncludeVT"), false));
    EXPECT_TRUE(result.getBoolValue(QStringLiteral("IncludeUsemtl"), false));
    EXPECT_TRUE(result.getBoolValue(QStringLiteral("IncludeMtllib"), false));
    // Changing an option makes the preset the user's own.
    EXPECT_EQ(result.getStringValue(QStringLiteral("Preset")), QStringLiteral("Custom"));

    // Shown again, the frame shows what was chosen.
    OxObjImportFrame again;
    OxFileIOSettings chosen = result;
    // A second option is changed so that the new frame must take its state from these options, not
    // merely repeat what the first one showed.
    chosen.setBoolValue(QStringLiteral("IncludeMtllib"), false);
    again.setFrameOptions(chosen);
    EXPECT_FALSE(child<QGroupBox>(again, QStringLiteral("Read Groups (g)"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(again, QStringLiteral("Read Material Library (mtllib & .mtl)"))->isChecked());
}

TEST(ObjImportFrame, ShowingTheIndividualSettingsResizesAndIsRemembered)
{
    // The setting is stored under the application's settings, so it is reset first; otherwise an
    // earlier run could decide the outcome.
    OxAppSettings(QStringLiteral("ImportWavefrontOBJ")).setBoolValue(QStringLiteral("ShowIndividualSettings"), false);
    OxFileIOSettings options;
    OxObjImporter().getDefaultOptions(options);
    {
        OxObjImportFrame frame;
        frame.setFrameOptions(options);
        frame.show();
        // Measured while the individual settings are hidden; showing them has to raise the minimum
        // height.
        const int before = frame.minimumSize().height();
        frame.getPresetWidget()->setShowIndividualSettings(true);
        EXPECT_GT(frame.minimumSize().height(), before);
        frame.getFrameOptions(options);
    }
    // The first frame is destroyed by now, so the value can only come from the stored settings.
    EXPECT_TRUE(OxAppSettings(QStringLiteral("ImportWavefrontOBJ")).getBoolValue(QStringLiteral("ShowIndividualSettings")));
    OxObjImportFrame next;
    next.setFrameOptions(options);
    EXPECT_TRUE(next.getPresetWidget()->showIndividualSettings());
}

} // namespace
