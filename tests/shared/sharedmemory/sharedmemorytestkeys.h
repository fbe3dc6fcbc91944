#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

#include "oxnamedmapping.h"

// Blocks are machine-wide and tests run side by side: each key is this
// process's own.
inline QByteArray uniqueBlockKey()
{
    static std::atomic<int> counter{0};
    return "NUVORA_TEST_" + QByteArray::number(QCoreApplication::applicationPid()) + "_" + QByteArray::number(counter++);
}

// The entries under /dev/shm that a block's names left behind.
inline QStringList blockEntries(const QByteArray& name)
{
    const QString entry = QFileInfo(QString::fromStdString(OxNamedMapping::entryOf(name.toStdString()))).fileName();
    return QDir("/dev/shm").entryList({entry + "*", "sem." + entry + "*"}, QDir::Files | QDir::System);
}
