#include "ImportPanel.h"

#include "Dialogs.h"
#include "ExchangeFile.h"
#include "Guard.h"
#include "JournalStore.h"
#include "MainWindowServices.h"
#include "ProgressFeedback.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>

namespace cumulet {

namespace {

const QString exportGuidance =
    QStringLiteral("Use export data to create a textfile of your weather data.");
const QString importGuidance =
    QStringLiteral("Use import data to restore your weather data from a textfile.");

template <typename W> W* named(W* widget, const char* name, QRect place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace

ImportPanel::ImportPanel(MainWindowServices& main, QWidget* parent)
    : QFrame(parent)
    , m_main(main) {
    setObjectName(QStringLiteral("importPanel"));
    setGeometry(8, 8, 465, 265);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel covers the day view's controls beneath it.
    setAutoFillBackground(true);

    Panel5 = named(new QLabel(QStringLiteral(" Import/Export data"), this), "Panel5",
                   QRect(0, 0, 465, 22));
    Panel5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel5->setAutoFillBackground(true);
    {
        QPalette palette = Panel5->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::WindowText, Qt::white);
        Panel5->setPalette(palette);
        QFont font = Panel5->font();
        font.setBold(true);
        Panel5->setFont(font);
    }

    RichEdit1 = named(new QPlainTextEdit(this), "RichEdit1", QRect(8, 32, 369, 193));
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(QStringLiteral("Exchange file contents"));
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setWordWrapMode(QTextOption::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QFont font(QStringLiteral("Courier New"), 8);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        RichEdit1->setFont(font);
        QPalette palette = RichEdit1->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        RichEdit1->setPalette(palette);
    }

    rbImport =
        named(new QRadioButton(QStringLiteral("Import"), this), "rbImport", QRect(384, 40, 74, 17));
    rbExport =
        named(new QRadioButton(QStringLiteral("Export"), this), "rbExport", QRect(384, 64, 74, 17));
    rbExport->setChecked(true);

    BitBtn4 =
        named(new QPushButton(QStringLiteral("Export"), this), "BitBtn4", QRect(384, 196, 75, 25));
    {
        QFont font = BitBtn4->font();
        font.setBold(true);
        BitBtn4->setFont(font);
    }
    Button3 =
        named(new QPushButton(QStringLiteral("Close"), this), "Button3", QRect(384, 228, 75, 25));
    Edit2 = named(new QLineEdit(this), "Edit2", QRect(8, 232, 345, 21));
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1", QRect(356, 232, 23, 22));
    SpeedButton1->setText(QStringLiteral("..."));
    Edit2->setAccessibleName(QStringLiteral("File name"));
    SpeedButton1->setAccessibleName(QStringLiteral("Choose the file"));
    SpeedButton1->setAutoRaise(true);

    QWidget* window = m_main.mainWidget();
    auto handler = [window](auto member, ImportPanel* panel) {
        return [window, member, panel] { guarded(window, [&] { (panel->*member)(); }); };
    };
    connect(rbImport, &QRadioButton::clicked, this, handler(&ImportPanel::rbExportClick, this));
    connect(rbExport, &QRadioButton::clicked, this, handler(&ImportPanel::rbExportClick, this));
    connect(SpeedButton1, &QToolButton::clicked, this,
            handler(&ImportPanel::SpeedButton1Click, this));
    connect(BitBtn4, &QPushButton::clicked, this, handler(&ImportPanel::BitBtn4Click, this));
    connect(Button3, &QPushButton::clicked, this, handler(&ImportPanel::Button3Click, this));

    hide();
}

QString ImportPanel::defaultFileName() {
    return QDir::toNativeSeparators(
        QDir::current().absoluteFilePath(QStringLiteral("WeatherData.txt")));
}

void ImportPanel::Importdata1Click() {
    guarded(m_main.mainWidget(), [&] {
        show();
        // Over the List view too, which would otherwise hide all but the panel's edges.
        raise();
        if (!rbExport->isChecked()) {
            rbExport->setChecked(true);
            rbExportClick();
        }
        BitBtn4->setText(QStringLiteral("Export"));
        Edit2->setText(defaultFileName());
        clearLines();
        ProgressFeedback progress(m_main.mainWidget(), QStringLiteral("Reading weather data..."));
        showLines(
            ExchangeFile::WriteExchangeLines(m_main.store(), [&](qsizetype done, qsizetype total) {
                progress.report(done, total);
            }));
        rbExportClick();
    });
}

void ImportPanel::rbExportClick() {
    if (rbExport->isChecked()) {
        BitBtn4->setText(QStringLiteral("Export"));
        m_main.setStatusText(exportGuidance);
    } else if (rbImport->isChecked()) {
        BitBtn4->setText(QStringLiteral("Import"));
        m_main.setStatusText(importGuidance);
    }
}

void ImportPanel::SpeedButton1Click() {
    // The journal's folder: the program's own folder is not writable once installed.
    const QString name = Dialogs::openFileName(m_main.mainWidget(), QDir::currentPath());
    if (!name.isEmpty())
        Edit2->setText(QDir::toNativeSeparators(name));
}

void ImportPanel::BitBtn4Click() {
    QWidget* window = m_main.mainWidget();
    const QString fileName = Edit2->text();
    if (rbImport->isChecked()) {
        const QString question =
            QStringLiteral("Do you really want to import weather data from a textfile?\n\n") +
            fileName;
        if (!Dialogs::confirm(window, QStringLiteral("Confirm"), question))
            return;
        clearLines();
        std::optional<QStringList> lines = ExchangeFile::loadLines(fileName);
        if (!lines) {
            Dialogs::error(window, QStringLiteral("Cannot open file %1").arg(fileName));
            return;
        }
        showLines(std::move(*lines));
        ProgressFeedback progress(window, QStringLiteral("Importing weather data..."));
        const ExchangeFile::ReadResult result = ExchangeFile::ReadExchangeLines(
            m_lines, m_main.store(),
            [&](qsizetype done, qsizetype total) { progress.report(done, total); });
        if (!result.unitStored)
            Dialogs::message(window, QStringLiteral("Error while writing data."));
    } else if (rbExport->isChecked()) {
        ProgressFeedback progress(window, QStringLiteral("Exporting weather data..."));
        const bool saved = ExchangeFile::saveLines(
            fileName, m_lines.size(), [this](qsizetype i) { return m_lines[i]; },
            [&](qsizetype done, qsizetype total) { progress.report(done, total); });
        if (!saved)
            Dialogs::message(window, QStringLiteral("Error! Can not create file ") + fileName);
    }
}

void ImportPanel::Button3Click() {
    hide();
    // Nothing of the preview is seen again: every opening builds it anew.
    clearLines();
    m_main.selectDay();
}

void ImportPanel::showLines(QStringList lines) {
    m_lines = std::move(lines);
    RichEdit1->clear();
    // In pieces rather than as one joined text: a year of lines is over half a megabyte, and
    // a second copy of a century's would only cost memory.
    constexpr qsizetype pieceSize = 1 << 20;
    QTextCursor cursor(RichEdit1->document());
    cursor.beginEditBlock();
    QString piece;
    piece.reserve(pieceSize + 2048);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            piece += QLatin1Char('\n');
        piece += m_lines[i];
        if (piece.size() >= pieceSize) {
            cursor.insertText(piece);
            piece.resize(0);
        }
    }
    cursor.insertText(piece);
    cursor.endEditBlock();
}

void ImportPanel::clearLines() {
    m_lines.clear();
    RichEdit1->clear();
}

} // namespace cumulet
