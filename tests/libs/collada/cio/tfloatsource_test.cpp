// The two- and three-component sources over the kit sources of a mesh.
#include <gtest/gtest.h>

#include <string>

#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "icio.h"
#include "tfloat2source.h"
#include "tfloat3source.h"

namespace {

// A kit document with one mesh to make sources in.
struct FloatSourceTestMesh {
    // Members are initialised in declaration order, so kit must stay declared before mesh: the
    // initialiser already calls into the kit document.
    FloatSourceTestMesh() : mesh(kit.GetGeometryLibrary()->AddEntity()->CreateMesh()) {}
    FCDocument kit;
    // Belongs to kit, so it must not be deleted here or used once this struct is gone.
    FCDGeometryMesh* mesh;
};

} // namespace

TEST(CioFloatSource, CreateMakesKitSourceOfTheSemantic)
{
    FloatSourceTestMesh test;
    // The last argument picks the semantic: 0 gives a vertex source of the mesh and 2 gives a
    // NORMAL source, as the checks after the loop show. The two-component class takes no such
    // argument and makes a TEXCOORD source.
    CioSmartPtr<ICioFloat3Source> positions(new TFloat3Source("body-positions", nullptr, test.mesh, 0));
    CioSmartPtr<ICioFloat3Source> normals(new TFloat3Source("body-normals", nullptr, test.mesh, 2));
    CioSmartPtr<ICioFloat2Source> uvs(new TFloat2Source("body-uvs", nullptr, test.mesh));
    // The casts bring the two interfaces to their shared base, since a braced list in a range-for
    // needs a single element type.
    for (ICioSource* source : {static_cast<ICioSource*>(positions.Get()), static_cast<ICioSource*>(normals.Get()),
                               static_cast<ICioSource*>(uvs.Get())}) {
        SCOPED_TRACE(source->GetName());
        ASSERT_EQ(source->Create(), CIO_OK);
        auto* kitSource = static_cast<FCDGeometrySource*>(source->GetNativeObject());
        ASSERT_NE(kitSource, nullptr);
        // The kit id is the source's name plus a suffix, so "body-uvs" is stored as
        // "body-uvs-array".
        EXPECT_EQ(kitSource->GetDaeId(), std::string(source->GetName()) + "-array");
        EXPECT_EQ(int(kitSource->GetStride()), source->GetStride());
        EXPECT_EQ(source->GetType(), 1);
    }
    EXPECT_TRUE(test.mesh->IsVertexSource(static_cast<FCDGeometrySource*>(positions->GetNativeObject())));
    EXPECT_FALSE(test.mesh->IsVertexSource(static_cast<FCDGeometrySource*>(normals->GetNativeObject())));
    EXPECT_EQ(static_cast<FCDGeometrySource*>(normals->GetNativeObject())->GetType(), FUDaeGeometryInput::NORMAL);
    EXPECT_EQ(static_cast<FCDGeometrySource*>(uvs->GetNativeObject())->GetType(), FUDaeGeometryInput::TEXCOORD);
}

TEST(CioFloatSource, ValuesAddAndReadOnlyInRange)
{
    FloatSourceTestMesh test;
    CioSmartPtr<ICioFloat3Source> source(new TFloat3Source("p", nullptr, test.mesh, 0));
    ASSERT_EQ(source->Create(), CIO_OK);
    const float four[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The count is in whole values, not floats: 4 values of 3 components use up all 12 floats. The
    // next value added therefore gets index 4.
    EXPECT_EQ(source->SetData(4, four), CIO_OK);
    EXPECT_EQ(source->AddValue(1, 2, 3), 4);
    float x = 0, y = 0, z = 0;
    source->GetValue(4, &x, &y, &z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    // With five values the last valid index is 4, so 5 is the first one past the end. The largest
    // index also guards the arithmetic: 3 * (1 << 30) is 3221225472, which does not fit in an int,
    // so the range has to be judged without relying on that product.
    for (int outside : {-1, 5, 1 << 30}) {
        // Resetting in each round makes an unwanted write by this index visible; a refused read
        // must leave the caller's variables alone.
        x = y = z = 42;
        source->GetValue(outside, &x, &y, &z);
        EXPECT_EQ(x, 42) << outside;
        EXPECT_EQ(z, 42) << outside;
    }
    EXPECT_EQ(source->GetCount(), 5);

    CioSmartPtr<ICioFloat2Source> uvs(new TFloat2Source("t", nullptr, test.mesh));
    ASSERT_EQ(uvs->Create(), CIO_OK);
    // A source that is created but still empty reports no data pointer, so callers must not take
    // null as a sign of an unbound source.
    EXPECT_EQ(uvs->GetData(), nullptr);
    EXPECT_EQ(uvs->AddValue(0.5f, 0.25f), 0);
    float u = 0, v = 0;
    uvs->GetValue(0, &u, &v);
    EXPECT_EQ(u, 0.5f);
    EXPECT_EQ(v, 0.25f);
    uvs->GetValue(1, &u, &v);
    EXPECT_EQ(u, 0.5f);
}

TEST(CioFloatSource, UnboundSourceRefusesWork)
{
    CioSmartPtr<ICioFloat3Source> source(new TFloat3Source("p", nullptr, nullptr, 0));
    CioSmartPtr<ICioFloat2Source> uvs(new TFloat2Source("t", nullptr, nullptr));
    const float values[3] = {1, 2, 3};
    EXPECT_EQ(source->Create(), CIO_E_FAILED);
    EXPECT_EQ(source->SetData(1, values), CIO_E_FAILED);
    EXPECT_EQ(source->AddValue(1, 2, 3), -1);
    EXPECT_EQ(source->GetCount(), 0);
    EXPECT_EQ(source->GetData(), nullptr);
    float x = 7;
    // One variable serves as all three outputs, so a write through any of them would change the 7.
    source->GetValue(0, &x, &x, &x);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(uvs->Create(), CIO_E_FAILED);
    EXPECT_EQ(uvs->AddValue(1, 2), -1);
    EXPECT_EQ(uvs->GetCount(), 0);
    FCDocument kit;
    // A kit document is a valid kit object of the wrong kind. Attach must refuse it and leave the
    // source unbound.
    EXPECT_EQ(source->Attach(&kit), CIO_E_FAILED);
    EXPECT_EQ(source->GetNativeObject(), nullptr);
}

TEST(CioFloatSource, EqualityToleratesTinyDifferencesAndNamesOnlyOwnInterface)
{
    FloatSourceTestMesh test;
    CioSmartPtr<ICioFloat3Source> a(new TFloat3Source("a", nullptr, test.mesh, 2));
    CioSmartPtr<ICioFloat3Source> b(new TFloat3Source("b", nullptr, test.mesh, 2));
    CioSmartPtr<ICioFloat2Source> uvs(new TFloat2Source("t", nullptr, test.mesh));
    ASSERT_EQ(a->Create(), CIO_OK);
    ASSERT_EQ(b->Create(), CIO_OK);
    ASSERT_EQ(uvs->Create(), CIO_OK);
    a->AddValue(0.5f, 1.0f, 1.5f);
    // Two components are off by about 0.000004, which still counts as equal. The extra value added
    // below makes the counts 2 and 1, and that alone ends the equality.
    b->AddValue(0.500004f, 1.0f, 1.499996f);
    EXPECT_TRUE(a->IsEqual(b.Get()));
    b->AddValue(0, 0, 0);
    EXPECT_FALSE(a->IsEqual(b.Get()));
    EXPECT_FALSE(a->IsEqual(uvs.Get()));
    EXPECT_FALSE(a->IsEqual(nullptr));

    void* part = reinterpret_cast<void*>(1);
    EXPECT_NE(a->QueryInterface("ICioFloat3Source", &part), nullptr);
    EXPECT_NE(uvs->QueryInterface("ICioFloat2Source", &part), nullptr);
    EXPECT_NE(uvs->QueryInterface("ICioDom", &part), nullptr);
    // A source answers to its own interface name but not to its base names or to the two-component
    // interface, so a caller cannot reach it by asking for "ICioSource".
    for (const char* name : {"ICioSource", "ICioUnknown", "ICioFloat2Source"})
        EXPECT_EQ(a->QueryInterface(name, &part), nullptr) << name;
}

TEST(CioFloatSource, AReadSourceWithFewerComponentsCountsOnlyWholeValues)
{
    FloatSourceTestMesh mesh;
    FCDGeometrySource* narrow = mesh.mesh->AddSource(FUDaeGeometryInput::TEXCOORD);
    // Three floats with stride 1 are read as pairs: 3 / 2 gives one whole value, (0.5, 1.5), and
    // the left-over 2.5 is not counted.
    narrow->SetData({0.5f, 1.5f, 2.5f}, 1);
    CioSmartPtr<ICioFloat2Source> uvs(new TFloat2Source("t", nullptr, mesh.mesh));
    ASSERT_EQ(uvs->Attach(narrow), CIO_OK);
    EXPECT_EQ(uvs->GetCount(), 1);
    float u = 7, v = 7;
    // Value 1 would need floats 2 and 3, but float 3 does not exist, so nothing is written, not
    // even the half that is there.
    uvs->GetValue(1, &u, &v);
    EXPECT_EQ(u, 7);
    uvs->GetValue(0, &u, &v);
    EXPECT_EQ(v, 1.5f);
    EXPECT_TRUE(uvs->IsEqual(uvs));

    // The document's splitter reads such a file to its end.
    ICioDocument* document = CioCreateDocument();
    ASSERT_EQ(document->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(document->Load(CIO_SEED_FOLDER "/primitive-lists-narrow-source.dae"), CIO_OK);
    for (int i = 0; i < document->GetGeometryCount(); ++i) {
        CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(document->GetGeometry(i));
        for (int piece = 0; piece < splitter->GetPieceCount(); ++piece)
            EXPECT_NE(splitter->GetPieceName(piece), nullptr);
    }
    document->Release();
}
