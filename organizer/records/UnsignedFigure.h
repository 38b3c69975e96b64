#pragma once

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace organizer::records {

// The record cards' figures (golf scores, yards, pars, putts, handicaps, an amount, the parts of a
// date) are counts from 0 up: a sign is no key of theirs. Set on a line edit before it becomes a
// number box, so the box's own reading sees the text first: a typed "-" is dropped, a commit or
// a paste holding a sign ("-5", "－５") goes in no part of it. Other characters are left to the
// number box, which tells them.
inline void SubUnsignedFigure(QLineEdit* edit)
{
    static const QRegularExpression noSign(QStringLiteral("[^+\\-]*"));
    edit->setValidator(new QRegularExpressionValidator(noSign, edit));
}

}  // namespace organizer::records
