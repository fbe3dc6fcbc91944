/*
 * Maps a display request to the object that receives its image and to the file that object writes.
 * open tests the built-in types first and treats what is left as the path of a driver module.
 * framebufferFile is shared by open and writtenFile, so both give a framebuffer the same name.
 * supports holds the list of accepted types, and a new built-in type has to be added there, in
 * writtenFile and in open.
 */
#include "dldisplay.h"

#include "dldepthmapdisplay.h"
#include "dldriverdisplay.h"
#include "dlimagefiledisplay.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

bool DlDisplay::supports(const std::string& type)
{
    return type == "png" || type == "tiff" || type == "file" || type == "zfile" || type == "shadow" || type == "framebuffer" ||
           QFileInfo(QString::fromStdString(type)).isFile();
}

std::string DlDisplay::framebufferFile(const std::string& name)
{
    // "+out" gives "out.tif", "out.PNG" stays as it is, and a lone "+" gives "framebuffer.tif".
    const std::string file = !name.empty() && name[0] == '+' ? name.substr(1) : name;
    const QString suffix = QFileInfo(QString::fromStdString(file)).suffix().toLower();
    if (suffix == "png" || suffix == "tif" || suffix == "tiff")
        return file;
    return (file.empty() ? std::string("framebuffer") : file) + ".tif";
}

std::string DlDisplay::writtenFile(const DlDisplayRequest& request)
{
    static const char* const fileTypes[] = {"png", "tiff", "file", "zfile", "shadow"};
    std::string file;
    if (request.type == "framebuffer")
        file = framebufferFile(request.name);
    else if (std::find(std::begin(fileTypes), std::end(fileTypes), request.type) != std::end(fileTypes))
        file = !request.name.empty() && request.name[0] == '+' ? request.name.substr(1) : request.name;
    // A driver's empty result is returned as it is, because making it absolute could turn it into
    // a path.
    return file.empty() ? file : QFileInfo(QString::fromStdString(file)).absoluteFilePath().toStdString();
}

std::unique_ptr<DlDisplay> DlDisplay::open(const DlDisplayRequest& request, const DlFrameInfo& frame, std::string* error)
{
    const std::string& type = request.type;
    const QString name = QString::fromStdString(request.name);
    // A leading '+' adds a display to the ones already declared.
    const std::string path = !request.name.empty() && request.name[0] == '+' ? request.name.substr(1) : request.name;
    // Any mode other than "rgb" gets four channels; depth maps ignore the count.
    const int channels = request.mode == "rgb" ? 3 : 4;
    if (type == "framebuffer") {
        const std::string file = framebufferFile(request.name);
        // framebufferFile leaves only png, tif or tiff endings, so a name that is not PNG is TIFF.
        const bool png = QString::fromStdString(file).endsWith(".png", Qt::CaseInsensitive);
        return std::make_unique<DlImageFileDisplay>(file, png ? DlImageFileDisplay::Png : DlImageFileDisplay::Tiff, channels,
                                                    frame);
    }
    if (type == "png" || (type == "file" && name.endsWith(".png", Qt::CaseInsensitive)))
        return std::make_unique<DlImageFileDisplay>(path, DlImageFileDisplay::Png, channels, frame);
    if (type == "zfile" || type == "shadow")
        return std::make_unique<DlDepthMapDisplay>(path, frame);
    if (type == "tiff" || type == "file")
        return std::make_unique<DlImageFileDisplay>(path, DlImageFileDisplay::Tiff, channels, frame);
    // The built-in types have returned by now, so this passes only when type is the path of an
    // existing file.
    if (!supports(type)) {
        *error = "unknown display type \"" + type + "\"";
        return nullptr;
    }
    return DlDriverDisplay::open(type, request, frame, error);
}
