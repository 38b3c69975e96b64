#pragma once

#include <QDialog>

namespace suiteutil {

// The place of a window that this program does not have yet: it says so and closes.
class UtilityStandIn : public QDialog
{
    Q_OBJECT

public:
    UtilityStandIn(const QString& formName, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace suiteutil
