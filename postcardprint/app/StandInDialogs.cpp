#include "postcardprint/app/StandInDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"

namespace postcardprint {

namespace {

// Check boxes of the addressee page with the default-frame entry each adds.
struct Choice
{
    const char* text;
    int entry;
    const char* name;
};
const Choice kChoices[] = {
    {"氏名", 17, "chkName"},   {"連名", 1, "chkRenmei"},      {"会社名", 2, "chkCompany"},
    {"部署名", 3, "chkGroup"}, {"役職名", 4, "chkTitle"},     {"郵便番号", 5, "chkZip"},
    {"住所", 7, "chkAddress"}, {"電話番号", 8, "chkTel"},     {"FAX番号", 9, "chkFax"},
    {"読み", 10, "chkFuri"},   {"携帯電話", 11, "chkKeitai"}, {"E-mail", 12, "chkEmail"},
    {"HP URL", 13, "chkUrl"},  {"国番号", 14, "chkKuniban"},  {"注釈", 15, "chkChu"},
    {"備考", 16, "chkBiko"},
};

class HeadMakeFrameStandIn : public QDialog
{
public:
    explicit HeadMakeFrameStandIn(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("CHeadMakeFrame"));
        setWindowTitle(QString::fromUtf8("住所データ枠の作成"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(
            new QLabel(QString::fromUtf8("追加する枠を選択してください。（複数選択可）"), this));
        auto* grid = new QGridLayout;
        int i = 0;
        for (const Choice& c : kChoices) {
            auto* box = new QCheckBox(QString::fromUtf8(c.text), this);
            box->setObjectName(QString::fromLatin1(c.name));
            box->setProperty("entry", c.entry);
            grid->addWidget(box, i / 4, i % 4);
            ++i;
        }
        layout->addLayout(grid);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            QVariantList entries;
            for (QCheckBox* box : findChildren<QCheckBox*>())
                if (box->isChecked()) entries << box->property("entry");
            setProperty("entries", entries);
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
};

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
        connect(this, &QInputDialog::textValueSelected, this,
                [this](const QString& text) { setProperty("phrase", text); });
    }
};

}  // namespace

void RegisterStandInDialogs()
{
    using common::WindowRegistry;
    if (!WindowRegistry::IsRegistered(QStringLiteral("CHeadMakeFrame")))
        WindowRegistry::Register(QStringLiteral("CHeadMakeFrame"),
                                 [](QWidget* p) { return new HeadMakeFrameStandIn(p); });
    if (!WindowRegistry::IsRegistered(QStringLiteral("CPhraseDialog")))
        WindowRegistry::Register(QStringLiteral("CPhraseDialog"),
                                 [](QWidget* p) { return new PhraseDialogStandIn(p); });
}

}  // namespace postcardprint
