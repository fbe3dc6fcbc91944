#pragma once

// A generated skinned figure for the figure accumulator: a chain of square
// grid pieces (hip, abdomen, chest, head) with two arms on the chest's
// sides. Each piece's first row of vertices lies on its parent's last row
// or side column, so the welds along the joints join them. The figure node
// is the hip's node; every bone node has a Poser rig, so each vertex is
// weighted to its bone.

#include <string>
#include <vector>

#include "icio.h"

struct CioGeneratedFigure {
    struct Piece {
        const char* name;
        int parent; // -1 for the hip
        float origin[3];
        float across[3]; // one grid step along a row
        float along[3];  // one grid step from row to row
        const char* symbol;
    };

    // n: grid squares per side of each piece.
    explicit CioGeneratedFigure(int n) : squares(n)
    {
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        document->CreateMaterial("skinMaterial", skin.Slot());
        document->CreateMaterial("clothMaterial", cloth.Slot());
        *figure.Slot() = CioCreateFigureAccumulator(document);
        figure->AddRef();
        const float s = 1.0f / float(n);
        const std::vector<Piece> pieces = {
            {"hip", -1, {0, 0, 0}, {s, 0, 0}, {0, s, 0}, "skin"},   {"abdomen", 0, {0, 1, 0}, {s, 0, 0}, {0, s, 0}, "skin"},
            {"chest", 1, {0, 2, 0}, {s, 0, 0}, {0, s, 0}, "cloth"}, {"head", 2, {0, 3, 0}, {s, 0, 0}, {0, s, 0}, "skin"},
            {"lArm", 2, {1, 2, 0}, {0, s, 0}, {s, 0, 0}, "cloth"},  {"rArm", 2, {0, 2, 0}, {0, s, 0}, {-s, 0, 0}, "cloth"},
        };
        for (const Piece& piece : pieces)
            addBone(piece);
        figure->SetNode(nodes[0]);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            figure->AddWeld(nodes[i], nodes[std::size_t(pieces[i].parent)]);
    }
    ~CioGeneratedFigure()
    {
        figure = nullptr;
        bones.clear();
        nodes.clear();
        skin = cloth = nullptr;
        scene = nullptr;
        document->Release();
    }
    CioGeneratedFigure(const CioGeneratedFigure&) = delete;
    CioGeneratedFigure& operator=(const CioGeneratedFigure&) = delete;

    int verticesPerPiece() const { return (squares + 1) * (squares + 1); }
    int quadCount() const { return int(bones.size()) * squares * squares; }

    void addBone(const Piece& piece)
    {
        CioSmartPtr<ICioNode> node;
        if (piece.parent < 0)
            scene->CreateNode(piece.name, node.Slot());
        else
            nodes[std::size_t(piece.parent)]->CreateChild(piece.name, node.Slot());
        node->SetName(piece.name);
        CioSmartPtr<ICioPoserRig> rig;
        node->GetOrCreatePoserRig(rig.Slot());
        rig->SetOrigin(piece.origin[0], piece.origin[1], piece.origin[2]);
        CioSmartPtr<ICioBoneAccumulator> bone(CioCreateBoneAccumulator(document));
        bone->SetNode(node);
        bone->AddMaterial(std::string(piece.symbol) == "skin" ? skin.Get() : cloth.Get(), piece.symbol);
        ICioGeometryAccumulator* geometry = bone->GetGeometryAccumulator();
        std::vector<float> positions;
        for (int row = 0; row <= squares; ++row) {
            for (int column = 0; column <= squares; ++column) {
                float xyz[3];
                for (int axis = 0; axis < 3; ++axis)
                    xyz[axis] = piece.origin[axis] + float(column) * piece.across[axis] + float(row) * piece.along[axis];
                geometry->AddPosition(xyz[0], xyz[1], xyz[2]);
                geometry->AddNormal(0, 0, 1);
                geometry->AddUV(float(column) / float(squares), float(row) / float(squares));
                positions.insert(positions.end(), xyz, xyz + 3);
            }
        }
        const int material = geometry->FindOrAddMaterial(piece.symbol);
        const int width = squares + 1;
        for (int row = 0; row < squares; ++row) {
            for (int column = 0; column < squares; ++column) {
                const int v = row * width + column;
                geometry->AddSharedIndexQuad(v, v + 1, v + 1 + width, v + width, material);
            }
        }
        bone->SetVertexPositions(int(positions.size() / 3), positions.data());
        figure->AddBone(bone);
        nodes.push_back(node);
        bones.push_back(bone);
    }

    int squares;
    ICioDocument* document = CioCreateDocument();
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioMaterial> skin, cloth;
    CioSmartPtr<ICioFigureAccumulator> figure;
    std::vector<CioSmartPtr<ICioNode>> nodes;
    std::vector<CioSmartPtr<ICioBoneAccumulator>> bones;
};
