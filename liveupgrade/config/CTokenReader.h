#pragma once

#include <QString>

namespace liveupgrade {

// Reads tokens separated by single delimiter characters: two delimiters in a row give an
// empty token; a delimiter at the very end starts no further token.
class CTokenReader
{
public:
    explicit CTokenReader(const QString& text,
                          const QString& delimiters = QStringLiteral(" \t\n\r\f"))
        : m_Delimiters(delimiters), m_Text(text)
    {
    }

    QString NextToken() { return NextToken(m_Delimiters); }
    QString NextToken(const QString& delimiters);
    bool HasMore() const { return m_Pos < m_Text.size(); }
    int CountTokens() const;
    // The text after the position (what a program receives as its argument text).
    QString Rest() const { return m_Pos < m_Text.size() ? m_Text.mid(m_Pos) : QString(); }

private:
    QString m_Delimiters;
    QString m_Text;
    int m_Pos = 0;
};

}  // namespace liveupgrade
