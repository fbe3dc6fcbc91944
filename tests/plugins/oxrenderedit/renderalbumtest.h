#pragma once

#include "oxteststubrenderer.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class LuRendAlbumIconView;
class QWidget;
class LuRendAlbumPane;
class OxCamera;
class OxRenderMgr;

namespace oxtest {

// A renderer that paints every frame in one colour, quick enough for
// renders of any size.
class SolidColourRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("Solid Colour"); }
    bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) override;
    bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>&, QList<OxNode*>&,
                      const OxRenderOptions& options) override
    {
        return render(handler, camera, options);
    }
    bool isRendering() const override { return false; }

    QColor colour = Qt::red;
};

// An album pane on fresh settings, the render manager rendering in solid
// colours into a file of the test's own, and a camera in the scene.
class RenderAlbumTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Public for the tables of cases that act on the fixture.

    // Renders through the render manager into an image file (or, with
    // `toFile` false, into memory only, as a viewport render does).
    bool render(const QSize& size = QSize(16, 12), const QColor& colour = Qt::red, bool toFile = true);
    void renders(int count);
    // A new pane, as built at the next start.
    void rebuildPane();
    // A new pane on the default settings.
    void freshPane();

    // The names of the album's pictures, oldest first.
    QStringList names() const;
    QString heading() const;
    // The file names in the album's folder.
    QStringList albumFiles() const;
    static QString albumFolder();
    static QImage solidImage(const QSize& size, const QColor& colour);

    std::unique_ptr<LuRendAlbumPane> pane;
    OxRenderMgr* manager = nullptr;
    OxCamera* camera = nullptr;
    QTemporaryDir dir;
};

// Whether two colours differ by at most `tolerance` in each channel (JPEG
// keeps solid colours only nearly).
bool nearColour(const QColor& a, const QColor& b, int tolerance = 8);

// Checks that the icons of the album's view show `colours` in order in
// `grab`, a picture of `grabbed`, which holds the view.
void expectIconColours(const QImage& grab, const QWidget* grabbed, const LuRendAlbumIconView* view, const QList<QColor>& colours);

} // namespace oxtest
