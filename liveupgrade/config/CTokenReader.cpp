/*
 * Cuts a text into tokens from a position that moves forward with each call.
 */
#include "liveupgrade/config/CTokenReader.h"

namespace liveupgrade {

QString CTokenReader::NextToken(const QString& delimiters)
{
    if (m_Pos >= m_Text.size()) return QString();
    int end = m_Pos;
    while (end < m_Text.size() && !delimiters.contains(m_Text[end])) ++end;
    const QString token = m_Text.mid(m_Pos, end - m_Pos);
    // Steps over one delimiter only, so "a,,b" read with "," gives "a", an empty token and "b".
    m_Pos = end < m_Text.size() ? end + 1 : end;
    return token;
}

int CTokenReader::CountTokens() const
{
    // Counts on a copy, so this reader's position stays put.
    CTokenReader copy(*this);
    int n = 0;
    while (copy.HasMore()) {
        copy.NextToken();
        ++n;
    }
    return n;
}

}  // namespace liveupgrade
