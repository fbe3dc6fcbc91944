#pragma once

#include "clothtest.h"

#include <QStringList>
#include <memory>

class OptClothPane;
class OxNode;
class OxSlider;
class QWidget;

namespace oxtest {

// A cloth pane over the open scene, on fresh settings, answering its
// questions unattended.
class ClothPaneTest : public ClothTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A garment with cloth node data, in the open scene.
    static Garment makeClothItem(const QString& name);
    // A figure skeleton in the scene and a garment fitted to it (a child
    // skeleton following it).
    static OxNode* fitToFigure(const Garment& garment, OxNode* figure);
    // The questions asked since the last call, as "title: text".
    static QStringList takeQuestions();

    // Clicks the slider's value text and types `text` as the user would.
    static void typeIntoSlider(OxSlider* slider, const QString& text);
    // Brings the pane's tab `tab` to the front.
    void showTab(QWidget* tab) const;
    // A new pane, as at the next start.
    void restartPane();

    std::unique_ptr<OptClothPane> pane;
};

} // namespace oxtest
