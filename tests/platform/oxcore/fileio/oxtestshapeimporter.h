#pragma once

#include "oxfileioframe.h"
#include "oxgeometryimporter.h"

// A geometry importer for the framework tests. A ".tshape" file holds one
// word: "triangle" gives a triangle of side "Size" (option, default 1),
// "nothing" gives no shape, anything else is a reported error.
class OxTestShapeImporter : public OxGeometryImporter {
    Q_OBJECT
public:
    OxFileIOFrame* getOptionsFrame() override;
    void getDefaultOptions(OxFileIOSettings& options) override;
    int getExtensionCount() override { return 1; }
    QString getExtension(int index) override { return index == 0 ? QStringLiteral("tshape") : QString(); }
    QString getFilterDescription() override { return QStringLiteral("Test Shapes"); }
    unsigned readGeometry(const QString& path, OxShape** shape, const OxFileIOSettings& options) override;
};

// The importer's options page; as if the user chose the size 5, which the
// page takes when it is applied (OK in its dialog).
class OxTestShapeFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    OxTestShapeFrame() { setWindowTitle(QStringLiteral("Test Shape Options")); }
    void applyChanges() override { m_size = 5.0f; }
    void setFrameOptions(OxSettings& settings) override;
    void getFrameOptions(OxSettings& settings) override;

private:
    float m_size = 1.0f;
};

// Registers the importer's class factory with the test application.
void oxRegisterTestShapeImporter();
