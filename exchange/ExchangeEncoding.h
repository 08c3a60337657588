#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace cumulet {

// The bytes of an exchange file. Files made on Windows are in code page 1252, so a file is
// written in it whenever every character fits, and read as UTF-8 only when its bytes are
// valid UTF-8 (which a 1252 file with any letter above 127 practically never is).
class ExchangeEncoding {
public:
    // The writer uses the first two; UTF-16 (with a byte-order mark) is read only.
    enum class Encoding { Windows1252, Utf8, Utf16LE, Utf16BE };

    // The i-th line of `count`, without its line end.
    using LineAt = std::function<QString(qsizetype index)>;

    // Windows-1252 when every character of every line fits in it, else UTF-8; UTF-8 too
    // when the Windows-1252 bytes would read back as UTF-8.
    static Encoding encodingFor(qsizetype count, const LineAt& lineAt);

    // The same choice made line by line, for lines that are not all at hand at once.
    class Probe {
    public:
        // A line, or the texts of one added one by one: the spaces that pad them apart
        // change nothing of the choice.
        void add(const QString& line);
        Encoding encoding() const;
        // Whether every character added so far fits code page 1252.
        bool fits() const { return m_fits; }

    private:
        bool m_fits = true;
        bool m_looksLikeUtf8 = true;
        bool m_aboveAscii = false;
        QByteArray m_bytes;
    };
    static bool fitsWindows1252(const QString& text);

    // Appends the text in the encoding (characters that do not fit become '?', which
    // encodingFor never lets happen).
    static void appendEncoded(QByteArray& bytes, const QString& text, Encoding encoding);

    // The lines of a file's bytes, as ExchangeLineReader reads them: UTF-16 after its
    // byte-order mark, UTF-8 (a byte-order mark dropped) when all the bytes are valid UTF-8,
    // else Windows-1252. Lines end with CR LF, LF or CR alone; the end of the last line may
    // be missing. No bytes, no lines.
    static QStringList decodeLines(QByteArrayView bytes);

    // Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF, and no
    // sequence cut off at the end.
    static bool isValidUtf8(QByteArrayView bytes);
    static QString decodeWindows1252(QByteArrayView bytes);
    // Decodes one line's bytes into line, reusing its memory.
    static void decodeInto(QString& line, QByteArrayView bytes, Encoding encoding);
};

} // namespace cumulet
