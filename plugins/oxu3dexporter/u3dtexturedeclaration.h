/*
 * Gathers the descriptions of a texture's images, which have to be added before the block is
 * written.
 */
#pragma once

#include "u3dblock.h"
#include "u3dstring.h"
#include "u3dtextureinfo.h"
#include "u3dtlist.h"

// Declares a texture: its size, image type and the images that follow as
// continuations.
class U3DTextureDeclaration : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF55;
    // The values index the table of type codes in writeData(), so they must stay dense and in step
    // with it.
    enum ImageType : quint8 { Alpha = 0, Rgb = 1, Rgba = 2, Luminance = 3, LuminanceAlpha = 4 };

    U3DTextureDeclaration(const U3DString& name, quint32 width, quint32 height, ImageType type);
    ~U3DTextureDeclaration() override;

    // Stores a heap copy that the destructor deletes.
    void addImage(const U3DTextureInfo& image) { m_images.append(new U3DTextureInfo(image)); }
    int writeData(U3DBitStream& stream) override;

private:
    U3DString m_name;
    quint32 m_height;
    quint32 m_width;
    ImageType m_type;
    U3DTList<U3DTextureInfo*> m_images;
};
