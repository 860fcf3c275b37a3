// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalReport.h"

#include "journal/journal.h"
#include "journal/journalPlot.h"
#include "journal/journalResultsText.h"
#include "controls/labTitle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

// Widths of the table's columns, points.
constexpr qreal kColumnWidths[] = {20, 44, 46, 42, 44, 40, 40, 40, 50, 50, 50, 48};
constexpr qreal kPageWidth = 515; // A4 less the margins, points

// Its texts, in a context lupdate can see.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(JournalReport)
};

// The painter draws in points already, so the size is set in its units;
// a size in points would be scaled a second time.
QFont reportFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// Draws from the top of the page down, starting a new page where the next
// piece would not fit.
class PageWriter
{
public:
    PageWriter(QPagedPaintDevice &device, QPainter &painter)
        : m_device(device)
        , m_painter(painter)
    {
        const QRectF page = device.pageLayout().paintRectPoints();
        m_bottom = page.height();
        const qreal scale = device.logicalDpiY() / 72.0;
        m_painter.scale(scale, scale);
    }

    qreal y() const { return m_y; }
    void advance(qreal height) { m_y += height; }
    void room(qreal height)
    {
        if (m_y + height <= m_bottom || m_y == 0)
            return;
        m_device.newPage();
        m_y = 0;
    }
    // Wrapped text across the page width, kept on one page when it fits on
    // one, else line by line over as many pages as it takes.
    void paragraph(const QString &text, const QFont &font, qreal after = 4)
    {
        // A line break in the text (an edited journal may hold one) still
        // breaks the line.
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(lines, font, m_painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(kPageWidth);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        if (height <= m_bottom)
            room(height);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            room(line.height());
            line.draw(&m_painter, QPointF(0, m_y - line.y()));
            m_y += line.height();
        }
        m_y += after;
    }
    void row(const QStringList &cells, const QFont &font, qreal height)
    {
        room(height);
        m_painter.setFont(font);
        qreal x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF cell(x, m_y, kColumnWidths[i], height);
            m_painter.drawRect(cell);
            m_painter.drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, cells[i]);
            x += kColumnWidths[i];
        }
        m_y += height;
    }
    QPainter &painter() { return m_painter; }

private:
    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    qreal m_y = 0;
    qreal m_bottom = 0;
};

} // namespace

void paintReport(QPagedPaintDevice &device, const Journal &journal, QDate date)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
    QPainter painter(&device);
    PageWriter page(device, painter);
    const lab::JournalContents &contents = journal.contents();

    page.paragraph(Texts::tr("Лабораторная работа «%1»").arg(labTitle()), reportFont(16, true), 8);
    page.paragraph(Texts::tr("Ученик: %1").arg(QString::fromStdString(contents.pupil)), reportFont(11), 2);
    page.paragraph(Texts::tr("Класс: %1").arg(QString::fromStdString(contents.schoolClass)), reportFont(11), 2);
    //: The report's date as QDate::toString writes it
    const QString dateFormat = Texts::tr("dd.MM.yyyy");
    page.paragraph(Texts::tr("Дата: %1").arg(date.toString(dateFormat)), reportFont(11), 10);

    page.paragraph(Texts::tr("Измерения"), reportFont(12, true));
    page.row(Journal::headers(), reportFont(7, true), 24);
    for (int row = 0; row < journal.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < journal.columnCount(); ++column)
            cells << journal.cellText(row, column);
        page.row(cells, reportFont(8), 13);
    }
    page.advance(10);

    page.paragraph(Texts::tr("Результаты"), reportFont(12, true));
    for (const QString &line : resultLines(lab::frequencyResults(contents.records)) + triesLines(contents.tries))
        page.paragraph(line, reportFont(10));
    page.paragraph(referenceLine(), reportFont(10), 10);

    constexpr qreal plotHeight = 250;
    page.paragraph(Texts::tr("Амплитуда звука вдоль рельса"), reportFont(12, true));
    page.room(plotHeight);
    page.painter().setFont(reportFont(8));
    drawHeardPlot(page.painter(), QRectF(0, page.y(), kPageWidth, plotHeight), contents.heard, 1.2);
    page.advance(plotHeight + 10);

    page.paragraph(Texts::tr("Вывод: %1").arg(QString::fromStdString(contents.conclusion)), reportFont(11));
}

QByteArray reportPdf(const Journal &journal, QDate date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setTitle(Texts::tr("Отчёт: %1").arg(labTitle()));
        pdf.setCreator(labTitle());
        paintReport(pdf, journal, date);
    }
    return bytes;
}
