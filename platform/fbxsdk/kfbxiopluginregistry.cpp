/*
 * Holds the fixed list of writers and answers lookups by index, with empty strings or false for an
 * index outside it.
 */
#include "kfbxiopluginregistry.h"

KFbxIOPluginRegistry::KFbxIOPluginRegistry()
{
    // The order is the index callers pass: 0 is binary, 1 is ascii, and -1 in writerForm() means
    // binary.
    writers = {{QStringLiteral("Fbx binary (*.fbx)"), QStringLiteral("fbx"), Form::Binary},
               {QStringLiteral("Fbx ascii (*.fbx)"), QStringLiteral("fbx"), Form::Ascii}};
}

QString KFbxIOPluginRegistry::getWriterFormatDescription(int index) const
{
    return index >= 0 && index < writers.size() ? writers[index].description : QString();
}

QString KFbxIOPluginRegistry::getWriterFormatExtension(int index) const
{
    return index >= 0 && index < writers.size() ? writers[index].extension : QString();
}

bool KFbxIOPluginRegistry::writerForm(int index, Form& form) const
{
    if (index == -1)
        index = 0;
    // On failure `form` keeps the caller's value.
    if (index < 0 || index >= writers.size())
        return false;
    form = writers[index].form;
    return true;
}
