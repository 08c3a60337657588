// Renders the user manual from Markdown into an A4 PDF with Qt's own text and PDF classes,
// so that building the manual needs no outside tool.
//   cumulet-render-manual MANUAL.md OUTPUT.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

namespace {

// Markdown tables come without rules; give them thin grey ones and some air.
void styleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderBrush(QColor(0x80, 0x80, 0x80));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        styleTables(child);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "Usage: cumulet-render-manual MANUAL.md OUTPUT.pdf\n";
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << args[1] << '\n';
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    styleTables(document.rootFrame());

    QPdfWriter writer(args[2]);
    writer.setTitle(QStringLiteral("Cumulet User Manual"));
    writer.setCreator(QStringLiteral("Cumulet"));
    // The document sets its own 2 cm margins when it prints, so the paper gets none.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Without a page size of its own, the document takes the writer's and numbers its pages.
    document.print(&writer);
    if (!QFile::exists(args[2]) || QFile(args[2]).size() == 0) {
        err << "Cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
