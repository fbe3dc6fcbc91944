#pragma once

#include "luexportaliasfbx.h"
#include "luexportoptions.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"

#include "fbxrecord.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class KFbxNode;
class LuOptionsDlg;

// A cloth object of the clothing plug-in, known to the exporter by its class name only.
class OCO : public OxNode {
    Q_OBJECT
public:
    using OxNode::OxNode;
};

// An exporter with a scene under way (the scene and root node a write
// makes) and the application nodes a test builds, which it keeps alive.
class FbxExportTest : public ::testing::Test {
protected:
    void begin(unsigned sceneNodes, int fileFormat = 0, bool animate = true);
    template <class T> T* make(const QString& label, OxNode* parent = nullptr)
    {
        auto* node = new T;
        node->setName(label);
        node->setLabel(label);
        if (parent)
            parent->addNodeChild(node);
        nodes.emplace_back(node);
        return node;
    }
    // The FBX node below "Fbx_Root" named `name`, or null.
    KFbxNode* exported(const QString& name) const;
    LuExportOptions& options() { return *exporter.getExportOptions(); }

    LuExportAliasFbx exporter;
    std::vector<std::unique_ptr<OxNode>> nodes;
};

// A whole export through write() with the options page's OK queued, of the
// nodes a test adds to the application's scene, which is emptied around it.
class FbxSceneExportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the scene to `name` in the test's folder; its path, or empty when the write failed.
    QString exportScene(const QString& name);

    QTemporaryDir folder;
    LuExportAliasFbx exporter;
};

// A whole export through write() beside the shown main window, with the
// options dialog answered as a user does, of the nodes a test adds to the
// application's scene, which is emptied around it.
class FbxWindowExportTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes `path` with `choose` run on the shown dialog's frame before OK
    // is clicked. Whether the dialog was answered and the write succeeded.
    bool writeChoosing(const QString& path, const std::function<void(LuOptionsDlg*)>& choose);

    QTemporaryDir folder;
    LuExportAliasFbx exporter;
};

// The file layout (0 standard, 1 turned) and form of a parameterised export test.
struct FbxLayout {
    int fileFormat;
    int binary;
};
void PrintTo(const FbxLayout& layout, std::ostream* out);
// "StandardBinary" … for the test's name.
std::string fbxLayoutName(const ::testing::TestParamInfo<FbxLayout>& info);
// The four layouts.
const std::vector<FbxLayout>& allFbxLayouts();

namespace FbxExportFiles {
// The file read back by our reader of its form; `binary` says which form it was.
FbxRecord read(const QString& path, bool* binary = nullptr);
} // namespace FbxExportFiles
