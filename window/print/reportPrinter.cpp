// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/reportPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using ChoosePrinter = QPagedPaintDevice *(*)(QWidget *parent, const QString &title);

// The plug-in's entry, loaded once and kept: the printers it makes are its.
ChoosePrinter pluginEntry(QString &error)
{
    static ChoosePrinter entry = nullptr;
    if (entry)
        return entry;
    // Beside the program in the build tree; in its plug-in folder installed.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &folder : {programFolder.path(), programFolder.filePath(QStringLiteral(INTERFERENCE_PLUGIN_FOLDER))}) {
        QLibrary plugin(QDir(folder).filePath(QStringLiteral("interference-print")));
        if (plugin.load()) {
            entry = reinterpret_cast<ChoosePrinter>(plugin.resolve("interferenceChoosePrinter"));
            if (entry)
                return entry;
        }
        error = plugin.errorString();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *parent, const QString &title, QString &error)
{
    error.clear();
    const ChoosePrinter entry = pluginEntry(error);
    if (!entry)
        return nullptr;
    error.clear();
    return std::unique_ptr<QPagedPaintDevice>(entry(parent, title));
}
