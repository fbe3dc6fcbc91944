#pragma once

// A generated skinned figure for the figure accumulator: square grid pieces
// of n x n quads, one bone each, whose first row of vertices lies on a row
// or column of the parent piece, with a weld from each piece to its parent.
// The figure node is the first piece's node; every bone node has a Poser
// rig, so each vertex is weighted to its bone. Two materials, "skin" and "cloth".

#include <string>
#include <vector>

#include "icio.h"

struct CioGeneratedFigure {
    struct Piece {
        std::string name;
        int parent; // -1 for the first piece
        float origin[3];
        float across[3]; // a whole row, from its first vertex to its last
        float along[3];  // from the first row to the last
        const char* symbol;
    };

    // Hip, abdomen, chest and head in a column, an arm on each side of the chest.
    static std::vector<Piece> Humanoid()
    {
        return {
            {"hip", -1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "skin"},   {"abdomen", 0, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, "skin"},
            {"chest", 1, {0, 2, 0}, {1, 0, 0}, {0, 1, 0}, "cloth"}, {"head", 2, {0, 3, 0}, {1, 0, 0}, {0, 1, 0}, "skin"},
            {"lArm", 2, {1, 2, 0}, {0, 1, 0}, {1, 0, 0}, "cloth"},  {"rArm", 2, {0, 2, 0}, {0, 1, 0}, {-1, 0, 0}, "cloth"},
        };
    }
    // `count` pieces in one column, the materials alternating.
    static std::vector<Piece> Chain(int count)
    {
        std::vector<Piece> pieces;
        for (int i = 0; i < count; ++i)
            pieces.push_back(
                {"bone" + std::to_string(i), i - 1, {0, float(i), 0}, {1, 0, 0}, {0, 1, 0}, i % 2 ? "cloth" : "skin"});
        return pieces;
    }

    // n: grid squares per side of each piece.
    explicit CioGeneratedFigure(int n, const std::vector<Piece>& pieces = Humanoid()) : squares(n)
    {
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        document->CreateMaterial("skinMaterial", skin.Slot());
        document->CreateMaterial("clothMaterial", cloth.Slot());
        *figure.Slot() = CioCreateFigureAccumulator(document);
        figure->AddRef();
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
            scene->CreateNode(piece.name.c_str(), node.Slot());
        else
            nodes[std::size_t(piece.parent)]->CreateChild(piece.name.c_str(), node.Slot());
        node->SetName(piece.name.c_str());
        CioSmartPtr<ICioPoserRig> rig;
        node->GetOrCreatePoserRig(rig.Slot());
        rig->SetOrigin(piece.origin[0], piece.origin[1], piece.origin[2]);
        CioSmartPtr<ICioBoneAccumulator> bone(CioCreateBoneAccumulator(document));
        bone->SetNode(node);
        bone->AddMaterial(std::string(piece.symbol) == "skin" ? skin.Get() : cloth.Get(), piece.symbol);
        ICioGeometryAccumulator* geometry = bone->GetGeometryAccumulator();
        std::vector<float> positions;
        const float step = 1.0f / float(squares);
        for (int row = 0; row <= squares; ++row) {
            for (int column = 0; column <= squares; ++column) {
                float xyz[3];
                for (int axis = 0; axis < 3; ++axis)
                    xyz[axis] =
                        piece.origin[axis] + float(column) * step * piece.across[axis] + float(row) * step * piece.along[axis];
                geometry->AddPosition(xyz[0], xyz[1], xyz[2]);
                geometry->AddNormal(0, 0, 1);
                geometry->AddUV(float(column) * step, float(row) * step);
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
