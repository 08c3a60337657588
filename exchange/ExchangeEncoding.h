#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace cumulet {

// The bytes of an exchange file. Files made on Windows are in code page 1252, so a file is
// written in it whenever every character fits, and read as UTF-8 only when its bytes are
// valid UTF-8 (which a 1252 file with any letter above 127 practically never is).
class ExchangeEncoding {
public:
    enum class Encoding { Windows1252, Utf8 };

    // The i-th line of `count`, without its line end.
    using LineAt = std::function<QString(qsizetype index)>;

    // Windows-1252 when every character of every line fits in it, else UTF-8.
    static Encoding encodingFor(qsizetype count, const LineAt& lineAt);
    static bool fitsWindows1252(const QString& text);

    // Appends the text in the encoding (characters that do not fit become '?', which
    // encodingFor never lets happen).
    static void appendEncoded(QByteArray& bytes, const QString& text, Encoding encoding);

    // The text of a file's bytes: UTF-8 (an initial byte-order mark dropped) when the bytes
    // are valid UTF-8, else Windows-1252.
    static QString decode(const QByteArray& bytes);
    static QString decodeWindows1252(const QByteArray& bytes);

    // A file's lines: ended by CR LF or by LF alone; the end of the last line may be
    // missing. An empty text has no lines.
    static QStringList splitLines(const QString& text);
};

} // namespace cumulet
