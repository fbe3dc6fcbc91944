#pragma once

#include <QString>

#include <functional>
#include <vector>

// The files every reader must refuse.
enum class OxBadFile { Missing, Unreadable, Empty, WrongFormat };

// Reads the file at a path; returns an empty string when the file was read,
// else what the reader reported (its message, or the name of its result code).
using OxReadAttempt = std::function<QString(const QString& path)>;

// Hands `read` each of the bad files `kinds` (all by default), named
// "bad.<extension>", and expects each to be refused with a report. A missing
// file, an unreadable one, an empty one and one in another format (a PNG image).
void expectReaderRefusesBadFiles(const OxReadAttempt& read, const QString& extension,
                                 const std::vector<OxBadFile>& kinds = {OxBadFile::Missing, OxBadFile::Unreadable,
                                                                        OxBadFile::Empty, OxBadFile::WrongFormat});
