/*
 * Runs the address file import on a typed path and reports success or failure in a message box.
 * The two buttons share one handler, told apart by their index, and the window stays open after an
 * import so that another path can be tried.
 */
#include "socialbook/handover/frmQuillTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "socialbook/handover/basMDBQuillAddress.h"

namespace socialbook::handover {

frmQuillTest::frmQuillTest(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmQuillTest"));
    setWindowTitle(QStringLiteral("Quillane読みこみテスト"));
    const auto at = [](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(common::ui::twipsRect(left, top, width, height));
    };
    auto* note = new QLabel(QStringLiteral("本来はﾕｰﾃｨﾘﾃｨでの操作です"), this);
    note->setObjectName(QStringLiteral("Label2"));
    at(note, 120, 60, 5400, 255);
    auto* name = new QLabel(QStringLiteral("Quillane６データファイル名"), this);
    name->setObjectName(QStringLiteral("Label1"));
    at(name, 120, 420, 5400, 255);
    txtQuillDatNm = new QLineEdit(this);
    txtQuillDatNm->setObjectName(QStringLiteral("txtQuillDatNm"));
    at(txtQuillDatNm, 120, 720, 5430, 300);
    const QString captions[2] = {QStringLiteral("読込実行"), QStringLiteral("閉じる")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        // Qt makes buttons in a dialog auto-default, so Enter in the path field would press one of
        // them; switched off, an import needs a real press.
        b->setAutoDefault(false);
        at(b, 2790 + 1380 * i, 1140, 1260, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        cmdEdit[size_t(i)] = b;
    }
    // The size goes through the same twips conversion as the controls, so window and contents keep
    // their proportions.
    setFixedSize(common::ui::twipsRect(0, 0, 5790, 1935).size());
}

void frmQuillTest::cmdEdit_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // The path goes in as typed, without a check here. The import tests show that leading blanks
    // are accepted and that a wrong file gives false.
    const bool ok = basMDBQuillAddress::FncQuillImport(txtQuillDatNm->text());
    common::basModalShow::FncMsgBox(
        ok ? QStringLiteral("成功しました。再起動したらコンボボックスにあらわれます。")
           : QStringLiteral("失敗しました。"),
        common::basModalShow::vbOKOnly);
}

}  // namespace socialbook::handover
