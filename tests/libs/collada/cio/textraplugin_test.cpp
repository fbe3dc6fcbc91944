// The program's own data in "OXA" techniques: written from extra objects on
// save, turned back into extra objects on load, left alone for kit classes
// without a prototype.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "cioextradata.h"
#include "cioloaddocument.h"
#include "fcdcamera.h"
#include "fcdeffect.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "icio.h"
#include "textraobject.h"
#include "textraplugin.h"

namespace {

// Keeps one text, written as the technique's child "note".
class ExtraPluginTestNote : public TExtraObject {
public:
    // The text goes out raw here. The saved file holds it as "&lt;" and the like, so a Write must
    // not escape it itself.
    void Write(FCDETechnique* technique) override { technique->AddChildNode("note")->SetContent(text); }
    void Read(FCDETechnique* technique) override
    {
        // A technique without a "note" child leaves the text as it was, so reading never clears a
        // note.
        if (FCDENode* note = technique->FindChildNode("note"))
            text = note->GetContent();
    }
    // The clone starts with an empty text instead of a copy. It serves to make a fresh object of
    // the same type, which Read then fills.
    TExtraObject* Clone() override { return new ExtraPluginTestNote; }

    std::string text;
};

// Cameras have no extra object of the library's own.
const bool kExtraPluginTestNoteRegistered = (RegisterExtraPrototype("FCDCamera", new ExtraPluginTestNote), true);

// A file that cannot be opened gives an empty string, so the searches below for text that must be
// present fail instead of crashing.
std::string extraPluginTestFileText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

FCDocument* extraPluginTestNative(ICioDocument* document)
{
    // The cast is unchecked: it holds only while the document's native object really is an
    // FCDocument.
    return static_cast<FCDocument*>(document->GetNativeObject());
}

} // namespace

TEST(CioExtraData, ExtraObjectsRoundTripThroughSaveAndLoad)
{
    // The comma operator makes this constant true once RegisterExtraPrototype has returned. The
    // registration has to come before the first camera asks for its extra object.
    ASSERT_TRUE(kExtraPluginTestNoteRegistered);
    // The folder is deleted with this object, so each save and load has to happen while it is in
    // scope.
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("notes.dae").toStdString();
    CioSmartPtr<ICioDocument> document;
    *document.Slot() = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    FCDocument* native = extraPluginTestNative(document);
    FCDCamera* node = native->GetCameraLibrary()->AddEntity();
    node->SetDaeId("camera");
    ExtraPluginTestNote* note = CioFindOrAttachExtraObject<ExtraPluginTestNote>(node->GetExtra());
    // The test keeps its own reference, given back at the very end, so the pointer stays valid
    // through three saves.
    note->AddRef();
    // These three characters have to be escaped in XML, so the text only comes back equal if both
    // saving and loading treat them properly.
    note->text = "kept <&> text";
    // The second call finds the attached object and does not add another.
    EXPECT_EQ(CioFindOrAttachExtraObject<ExtraPluginTestNote>(node->GetExtra()), note);
    // An effect's "OXA" technique has no prototype behind it.
    FCDEffect* effect = native->GetEffectLibrary()->AddEntity();
    effect->SetDaeId("effect");
    CioOxaTechnique(effect->GetExtra())->AddChildNode("raw")->SetContent("as read");

    ASSERT_EQ(document->Save(path.c_str()), CIO_OK);
    EXPECT_EQ(CioOxaTechnique(node->GetExtra())->GetChildNodeCount(), 0u); // written only while saving
    EXPECT_NE(extraPluginTestFileText(path).find("<note>kept &lt;&amp;&gt; text</note>"), std::string::npos);

    CioSmartPtr<ICioDocument> loaded;
    // A fatal failure inside a helper only leaves the helper; this wrapper makes it end the test
    // too, before the document is used.
    ASSERT_NO_FATAL_FAILURE(CioLoadDocument(loaded, path.c_str()));
    FCDocument* back = extraPluginTestNative(loaded);
    FCDCamera* nodeBack = back->FindCamera("camera");
    ASSERT_NE(nodeBack, nullptr);
    FCDETechnique* technique = CioOxaTechnique(nodeBack->GetExtra());
    // The "note" child has been taken over by the extra object and is gone from the tree, the same
    // state as after a save.
    EXPECT_EQ(technique->GetChildNodeCount(), 0u);
    auto* noteBack = dynamic_cast<ExtraPluginTestNote*>(CioFindExtraObject(nodeBack->GetExtra()));
    ASSERT_NE(noteBack, nullptr);
    EXPECT_EQ(noteBack->text, "kept <&> text");
    FCDEffect* effectBack = back->FindEffect("effect");
    ASSERT_NE(effectBack, nullptr);
    FCDETechnique* raw = CioOxaTechnique(effectBack->GetExtra());
    // With no prototype for FCDEffect no object is made, and the "raw" child stays in the tree as
    // plain nodes.
    EXPECT_EQ(raw->GetPluginObject(), nullptr);
    ASSERT_EQ(raw->GetChildNodeCount(), 1u);
    EXPECT_EQ(raw->GetChildNode(0)->GetContent(), "as read");

    // Without extra data the plug-in's technique is left out, with its extra;
    // the data stays in the object and the next save writes it again.
    document->SetWriteExtraData(false);
    ASSERT_EQ(document->Save(path.c_str()), CIO_OK);
    // The switch was set on the document, and the class-wide flag reads true again after its save,
    // so later saves are not affected.
    EXPECT_TRUE(TExtraPlugin::GetWriteExtraData());
    const std::string withoutData = extraPluginTestFileText(path);
    EXPECT_EQ(withoutData.find("<note>"), std::string::npos);
    // Leaving out only the content would give an empty technique element, so its absence is
    // checked as well.
    EXPECT_EQ(withoutData.find("<technique profile=\"OXA\"/>"), std::string::npos) << withoutData;
    // The effect's nodes belong to the tree and not to an extra object, so the switch does not
    // touch them.
    EXPECT_NE(withoutData.find("<raw>as read</raw>"), std::string::npos);
    document->SetWriteExtraData(true);
    ASSERT_EQ(document->Save(path.c_str()), CIO_OK);
    EXPECT_NE(extraPluginTestFileText(path).find("<note>kept &lt;&amp;&gt; text</note>"), std::string::npos);
    note->Release();
}

TEST(CioExtraData, RegistryKeepsTheFirstPrototypeOfAName)
{
    EXPECT_EQ(CreateExtraObject(nullptr), nullptr);
    // This holds only while nothing in the test program registers a prototype for "FCDEffect".
    EXPECT_EQ(CreateExtraObject("FCDEffect"), nullptr);
    TExtraObject* made = CreateExtraObject("FCDCamera");
    ASSERT_NE(dynamic_cast<ExtraPluginTestNote*>(made), nullptr);
    // The new object is taken over by counting it first; the Release that follows then gives that
    // one reference back.
    made->AddRef();
    made->Release();

    TExtraPlugin plugin;
    EXPECT_STREQ(plugin.GetPluginName(), "OxExtraPlugin");
    EXPECT_EQ(plugin.GetPluginVersion(), 1u);
    EXPECT_STREQ(plugin.GetProfileName(), "OXA");
    EXPECT_EQ(plugin.ImportTechnique(nullptr, nullptr), nullptr);
    // There is no result to check: the call passes by returning with null arguments.
    plugin.ExportTechnique(nullptr, nullptr);
    FUPlugin* instance = plugin.CreateInstance();
    EXPECT_TRUE(instance->HasType(FCPExtraTechnique::GetClassType()));
    instance->Release();
}
