/*
 * Checks how FUUri splits text into scheme, host, path and fragment, writes it back, and resolves
 * references against a document. The parsing table goes through the getters, while the last test
 * carries references through Resolve and back through ToRelativeString, where the document's own
 * URI is the base for both.
 */
#include "fuuri.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct UriCase {
    const char* text;
    const char* scheme;
    const char* host;
    const char* path;
    const char* fragment;
    bool local;
    const char* absolutePath;
};

TEST(FUUriTest, ParsesTheFormsDocumentsWrite)
{
    // Escapes are decoded in the path, a drive path gains the file scheme and forward slashes, and
    // the slash before a drive letter is dropped. The absolute path stays empty for relative
    // references and for http.
    const std::vector<UriCase> cases = {
        {"#node1", "", "", "", "node1", true, ""},
        {"", "", "", "", "", true, ""},
        {"textures/skin.png", "", "", "textures/skin.png", "", false, ""},
        {"/data/scene.dae#geom", "", "", "/data/scene.dae", "geom", false, "/data/scene.dae"},
        {"file:///data/my%20scene.dae#n", "file", "", "/data/my scene.dae", "n", false, "/data/my scene.dae"},
        {"file:///C:/models/a.dae", "file", "", "C:/models/a.dae", "", false, "C:/models/a.dae"},
        {"C:\\models\\a.dae", "file", "", "C:/models/a.dae", "", false, "C:/models/a.dae"},
        {"http://example.org/lib/a.dae#x", "http", "example.org", "/lib/a.dae", "x", false, ""},
    };
    for (const UriCase& c : cases) {
        const FUUri uri(c.text);
        EXPECT_EQ(uri.GetScheme(), c.scheme) << c.text;
        EXPECT_EQ(uri.GetHost(), c.host) << c.text;
        EXPECT_EQ(uri.GetPath(), c.path) << c.text;
        EXPECT_EQ(uri.GetFragment(), c.fragment) << c.text;
        EXPECT_EQ(uri.IsLocalReference(), c.local) << c.text;
        EXPECT_EQ(uri.GetAbsolutePath(), c.absolutePath) << c.text;
    }
}

TEST(FUUriTest, TextRoundTrips)
{
    // What parsing removed has to return on writing: the blank becomes %20 again and C:/m/a.dae
    // regains its third slash.
    for (const char* text : {"#node1", "file:///data/my%20scene.dae#n", "http://example.org/lib/a.dae#x", "file:///C:/m/a.dae"})
        EXPECT_EQ(FUUri(text).ToString(), text);
}

TEST(FUUriTest, ResolvesAgainstADocumentAndWritesRelativeToIt)
{
    const FUUri document = FUUri::FromFilePath("/work/scenes/scene.dae");
    EXPECT_EQ(document.ToString(), "file:///work/scenes/scene.dae");

    // The document's file name is dropped first, then the two dots remove scenes, which leaves
    // /work/textures.
    const FUUri texture = FUUri("../textures/skin.png").Resolve(document);
    EXPECT_EQ(texture.GetAbsolutePath(), "/work/textures/skin.png");
    EXPECT_EQ(texture.ToRelativeString(document), "../textures/skin.png");

    const FUUri sibling = FUUri("./parts/arm.dae#arm").Resolve(document);
    EXPECT_EQ(sibling.GetAbsolutePath(), "/work/scenes/parts/arm.dae");
    // The leading ./ does not come back, since the relative text is built from the resolved path.
    EXPECT_EQ(sibling.ToRelativeString(document), "parts/arm.dae#arm");

    const FUUri own = FUUri("#node").Resolve(document);
    EXPECT_EQ(own.GetPath(), document.GetPath());
    // With the same path as the document, only the fragment is left to write.
    EXPECT_EQ(own.ToRelativeString(document), "#node");

    const FUUri web("http://example.org/a.dae#x");
    // A reference with its own scheme ignores the base, and with no path from the document to it,
    // it is written in full.
    EXPECT_EQ(web.Resolve(document), web);
    EXPECT_EQ(web.ToRelativeString(document), "http://example.org/a.dae#x");
}

} // namespace
