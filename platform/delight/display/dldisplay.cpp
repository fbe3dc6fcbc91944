#include "dldisplay.h"

#include "dldepthmapdisplay.h"
#include "dldriverdisplay.h"
#include "dlimagefiledisplay.h"

#include <QFileInfo>

bool DlDisplay::supports(const std::string& type)
{
    return type == "png" || type == "tiff" || type == "file" || type == "zfile" || type == "shadow" ||
           QFileInfo(QString::fromStdString(type)).isFile();
}

std::unique_ptr<DlDisplay> DlDisplay::open(const DlDisplayRequest& request, const DlFrameInfo& frame, std::string* error)
{
    const std::string& type = request.type;
    const QString name = QString::fromStdString(request.name);
    // A leading '+' adds a display to the ones already declared.
    const std::string path = !request.name.empty() && request.name[0] == '+' ? request.name.substr(1) : request.name;
    const int channels = request.mode == "rgb" ? 3 : 4;
    if (type == "png" || (type == "file" && name.endsWith(".png", Qt::CaseInsensitive)))
        return std::make_unique<DlImageFileDisplay>(path, DlImageFileDisplay::Png, channels, frame);
    if (type == "zfile" || type == "shadow")
        return std::make_unique<DlDepthMapDisplay>(path, frame);
    if (type == "tiff" || type == "file")
        return std::make_unique<DlImageFileDisplay>(path, DlImageFileDisplay::Tiff, channels, frame);
    if (!supports(type)) {
        *error = "unknown display type \"" + type + "\"";
        return nullptr;
    }
    return DlDriverDisplay::open(type, request, frame, error);
}
