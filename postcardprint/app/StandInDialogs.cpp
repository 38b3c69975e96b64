/*
 * Offers a combo-box input dialog with three New Year phrases, and registers a factory for it
 * under the name CPhraseDialog, which the dialog also carries as its object name.
 */
#include "postcardprint/app/StandInDialogs.h"

#include <QInputDialog>

#include "common/ui/WindowRegistry.h"

namespace postcardprint {

namespace {

class PhraseDialogStandIn : public QInputDialog
{
public:
    explicit PhraseDialogStandIn(QWidget* parent) : QInputDialog(parent)
    {
        setObjectName(QStringLiteral("CPhraseDialog"));
        setWindowTitle(QString::fromUtf8("文例の挿入"));
        setLabelText(QString::fromUtf8("文例"));
        setComboBoxItems({QString::fromUtf8("謹んで新春のお慶びを申し上げます"),
                          QString::fromUtf8("旧年中は大変お世話になりました"),
                          QString::fromUtf8("本年もどうぞよろしくお願い申し上げます")});
        // Accepting the dialog stores the text in the dynamic property "phrase"; after a cancel
        // the property stays unset.
        connect(this, &QInputDialog::textValueSelected, this,
                [this](const QString& text) { setProperty("phrase", text); });
    }
};

}  // namespace

void RegisterStandInDialogs()
{
    using common::WindowRegistry;
    // A dialog already registered under this name is kept.
    if (!WindowRegistry::IsRegistered(QStringLiteral("CPhraseDialog")))
        WindowRegistry::Register(QStringLiteral("CPhraseDialog"),
                                 [](QWidget* p) { return new PhraseDialogStandIn(p); });
}

}  // namespace postcardprint
