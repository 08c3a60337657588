#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cumulet {

// The lines of an exchange file held compactly, as UTF-8 one after another: a century's
// 36,525 lines of 1,590 characters take 58 MB this way instead of 116 MB as QStrings.
// A line is decoded when asked for. Or lines not held at all but made when asked for
// (generated): the journal's export lines, of which a preview shows a screenful.
class ExchangeText {
public:
    using LineAt = std::function<QString(qsizetype index)>;
    // count lines, each made by lineAt, none longer than longest characters.
    static ExchangeText generated(qsizetype count, qsizetype longest, LineAt lineAt);

    void clear();
    // Adds a line to a text that is not generated.
    void append(const QString& line);
    qsizetype lineCount() const {
        return m_lineAt ? m_count : static_cast<qsizetype>(m_ends.size());
    }
    bool isEmpty() const { return lineCount() == 0; }
    // The line at index (0 .. lineCount()-1).
    QString line(qsizetype index) const;
    // The longest line's length in characters.
    qsizetype longestLine() const { return m_longest; }
    // Every line joined by "\n" (for small texts: tests and copies).
    QString joined() const;

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends; // end offset of each line in m_bytes
    qsizetype m_longest = 0;
    LineAt m_lineAt;
    qsizetype m_count = 0;
};

} // namespace cumulet
