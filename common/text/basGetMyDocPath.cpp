#include "common/text/basGetMyDocPath.h"

#include <QStandardPaths>

namespace common::basGetMyDocPath {

QString FncGetMyDocPath(QWidget* /*window*/)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace common::basGetMyDocPath
