/*
 * Runs poppler's pdfinfo and pdftotext on a PDF file and parses what they print, so report tests
 * can check page counts, page text and word positions as a viewer lays them out. Call havePdfTools
 * first, because each reader starts the tools by name. runProgram returns only standard output. A
 * missing tool or a failed run therefore gives empty text, which pdfPageCount turns into -1,
 * pdfPages into an empty list and pdfWords into no words.
 */
#pragma once

// Reading back a PDF the way a person's viewer would, through poppler's command line tools.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

namespace cumulet::test {

// Both tools must be on PATH, since the readers below call them by bare name.
inline bool havePdfTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Waits at most 60 seconds and then reads whatever output there is, finished or not. Standard
// error and the exit code are dropped.
inline QString runProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo prints one "Pages:" line among others. MultilineOption lets ^ match at every line start.
// -1 means no such line, for example when the file is not a PDF.
inline int pdfPageCount(const QString& file) {
    const QString info = runProgram(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of each page, in reading order with the columns kept apart.
inline QStringList pdfPages(const QString& file) {
    // With "-" as the output file, pdftotext writes to standard output and ends each page with a
    // form feed. -layout keeps side-by-side columns on one line.
    QStringList pages = runProgram(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece that is not a page. Output "A\fB\f"
    // splits into "A", "B" and "", so 2 pages remain.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// One word as pdftotext -bbox reports it, already converted from points to millimetres.
struct PdfWord {
    int page = 0; // 0-based
    QString text;
    QRectF mm; // on the paper, in millimetres from its top-left corner
};

// Every word with its box.
inline std::vector<PdfWord> pdfWords(const QString& file) {
    // -bbox prints HTML in which each page opens with a <page element and each word is a <word>
    // element with its box in points. page starts at -1 so that the first <page raises it to 0.
    const QString html = runProgram(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<PdfWord> words;
    int page = -1;
    // The alternation matches either a page start or a whole word element. Only a word match fills
    // the five captures: xMin, yMin, xMax, yMax and the text.
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = token.globalMatch(html);
    const double mmPerPoint = 25.4 / 72.0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        PdfWord word;
        word.page = page;
        // The text arrives HTML-escaped. &amp; is undone last so that an escaped "&amp;lt;"
        // becomes "&lt;" and not "<".
        word.text = match.captured(5)
                        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Points are 1/72 inch and an inch is 25.4 mm, so a word 72 pt from the left edge gets x =
        // 25.4 mm.
        word.mm = QRectF(QPointF(match.captured(1).toDouble() * mmPerPoint,
                                 match.captured(2).toDouble() * mmPerPoint),
                         QPointF(match.captured(3).toDouble() * mmPerPoint,
                                 match.captured(4).toDouble() * mmPerPoint));
        words.push_back(word);
    }
    return words;
}

} // namespace cumulet::test
