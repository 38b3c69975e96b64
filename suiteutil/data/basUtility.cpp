#include "suiteutil/data/basUtility.h"

#include <QString>

namespace suiteutil::basUtility {

void FncShortPathText(QString& full, QString& path)
{
    if (path.endsWith(u'/')) path.chop(1);
    full = path;
    if (path.size() <= 50) return;
    const QString tail = path.right(47);
    const int slash = tail.indexOf(u'/');
    path = path.left(3) + QStringLiteral(".../") + (slash < 0 ? tail : tail.mid(slash + 1));
}

}  // namespace suiteutil::basUtility
