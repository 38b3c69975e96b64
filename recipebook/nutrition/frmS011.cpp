/*
 * Builds a small fixed-size dialog with one text box and two buttons and reports its outcome
 * through signals. The owner sets name and position before showing it, because showEvent applies
 * both. OK sends the text first and accepts afterwards, so a directly connected slot runs while
 * the dialog is still open. Either button ends in done(), which announces the unload.
 */
#include "recipebook/nutrition/frmS011.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/UiMetrics.h"
#include "recipebook/shell/basFrPos.h"

namespace recipebook {

frmS011::frmS011(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmS011"));
    setWindowTitle(QStringLiteral("別基準値名"));
    // Spelling out the hints leaves the title bar without a close button; Escape still rejects.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(common::ui::twipsRect(0, 0, 3285, 1350).size());
    auto* label = new QLabel(QStringLiteral("基準パターン名称"), this);
    label->setGeometry(common::ui::twipsRect(120, 120, 3000, 255));
    txtKjnPtnNm = new QLineEdit(this);
    txtKjnPtnNm->setObjectName(QStringLiteral("txtKjnPtnNm"));
    txtKjnPtnNm->setMaxLength(30);
    txtKjnPtnNm->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    txtKjnPtnNm->setGeometry(common::ui::twipsRect(120, 400, 3000, 300));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdEdit_0"));
    ok->setGeometry(common::ui::twipsRect(840, 800, 1095, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_1"));
    cancel->setGeometry(common::ui::twipsRect(2025, 800, 1095, 375));
    connect(ok, &QPushButton::clicked, this, [this] {
        emit OKClick(txtKjnPtnNm->text());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmS011::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    basFrPos::MoveForm(this, int32_t(m_top), int32_t(m_left));
    // Each show replaces whatever was typed before with m_name.
    txtKjnPtnNm->setText(m_name);
}

void frmS011::done(int result)
{
    QDialog::done(result);
    // The flag is not reset, so one instance emits ULoadForm once even if done() runs again.
    if (m_unloaded) return;
    m_unloaded = true;
    emit ULoadForm();
}

}  // namespace recipebook
