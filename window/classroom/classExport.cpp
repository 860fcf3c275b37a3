// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classExport.h"

#include "classroom/classTable.h"
#include "controls/labTitle.h"
#include "csv.h"
#include "language/labLanguage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

// Turns the class table into the bytes of a CSV or a PDF; saving them is left to the caller. Both
// take their cells from cellText and their column names from ClassTable::headers, so the two
// agree. The CSV is gathered as rows of UTF-8 strings and handed to lab::csvDocument, while the
// PDF is painted straight into a memory buffer.
lab::TextTable tableTexts(const ClassTable &table)
{
    lab::TextTable rows;
    std::vector<std::string> header;
    for (const QString &name : ClassTable::headers())
        header.push_back(name.toStdString());
    rows.push_back(header);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.cellText(row, column).toStdString());
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

QByteArray classTableCsv(const ClassTable &table)
{
    // The separator spreadsheets of the run's language expect beside its decimal sign.
    const char separator = tableSeparator();
    return QByteArray::fromStdString(lab::csvDocument(tableTexts(table), separator));
}

// The class table on landscape A4 pages, the header above each page's rows.
QByteArray classTablePdf(const ClassTable &table, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(150);
    pdf.setTitle(title);
    pdf.setCreator(labTitle());
    QPainter painter(&pdf);
    QFont font = painter.font();
    font.setPointSizeF(7);
    painter.setFont(font);
    const QRect page = painter.viewport();
    // Half a font height of air in each row: a height of 20 gives rows of 30.
    const int line = painter.fontMetrics().height() * 3 / 2;
    // The columns share the width by how much their longest text needs.
    std::vector<int> widths(size_t(table.columnCount()), 1);
    const QStringList headers = ClassTable::headers();
    for (int column = 0; column < table.columnCount(); ++column) {
        int widest = painter.fontMetrics().horizontalAdvance(headers[column]);
        for (int row = 0; row < table.rowCount(); ++row)
            widest = std::max(widest, painter.fontMetrics().horizontalAdvance(table.cellText(row, column)));
        // No column asks for more than a quarter of the page, so one long text cannot squeeze out
        // the rest.
        widths[size_t(column)] = std::min(widest + 12, page.width() / 4);
    }
    // Only ever shrinks: widths adding up to 2000 on a page of 1600 give 0.8, so a column of 300
    // gets 240. A narrow table keeps its widths.
    const double scale = std::min(1.0, double(page.width()) / std::accumulate(widths.begin(), widths.end(), 0));
    auto drawRow = [&](int y, auto textOf, bool bold) {
        QFont rowFont = font;
        rowFont.setBold(bold);
        painter.setFont(rowFont);
        int x = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            const int width = int(widths[size_t(column)] * scale);
            // Four units stay free at the right, so neighbouring texts do not touch.
            painter.drawText(QRect(x, y, width - 4, line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             textOf(column));
            x += width;
        }
    };
    int y = 0;
    painter.drawText(QRect(0, y, page.width(), line), Qt::AlignLeft, title);
    y += line;
    drawRow(y, [&](int column) { return headers[column]; }, true);
    y += line;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Checked before drawing, so no row is cut by the page's end. With a height of 1000 and
        // rows of 30, the first page holds 31 rows under title and header, later ones 32.
        if (y + line > page.height()) {
            pdf.newPage();
            y = 0;
            drawRow(y, [&](int column) { return headers[column]; }, true);
            y += line;
        }
        drawRow(y, [&](int column) { return table.cellText(row, column); }, false);
        y += line;
    }
    // Ending the painter completes the PDF; before that the bytes lack its closing part.
    painter.end();
    return bytes;
}

