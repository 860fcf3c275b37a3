// SPDX-License-Identifier: GPL-3.0-or-later
// The printing plug-in's one entry (reportPrinter.cpp loads it).

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

extern "C" Q_DECL_EXPORT QPagedPaintDevice *interferenceChoosePrinter(QWidget *parent, const QString &title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}
