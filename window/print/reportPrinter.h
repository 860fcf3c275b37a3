// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer a report goes to, as the user chooses it in Qt's print
// dialog. The dialog and the printer come from the printing plug-in, loaded
// at the first print (see CMakeLists.txt).

#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QWidget;

// Shows the print dialog over `parent`; the printer chosen, or nullptr when
// the user cancelled (error stays empty) or the plug-in could not be
// loaded (error says why).
std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *parent, const QString &title, QString &error);
