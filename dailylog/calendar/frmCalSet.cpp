/*
 * Provides three small dialogs around the calendar's settings: a menu that opens other windows by
 * name, a choice of what the calendar displays, and a confirmation for deleting a sticker. The
 * menu reaches its targets through WindowRegistry and knows only their names. The display choice
 * is kept in a local copy until OK, then goes to the shared state, the ini file and an open
 * calendar window. The confirmation deletes nothing itself and just records the answer. Each
 * dialog registers in NikkaDialogs when built and leaves it when destroyed.
 */
#include "dailylog/calendar/frmCalSet.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"

namespace dailylog {
namespace {

// Takes a fractional size, since 9.75 points is used below and setPointSize accepts whole numbers
// only.
QFont gothic(double points)
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(points);
    return f;
}

}  // namespace

frmCalSet::frmCalSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalSet"));
    setWindowTitle(QStringLiteral("カレンダーの設定"));
    setFont(gothic(9));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    const char* const captions[] = {"暦・記念日", "表示項目", "閉じる"};
    const char* const forms[] = {"frmKinen1", "frmCalSet3"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("btn_%1").arg(i));
        b->setAutoDefault(false);
        l->addWidget(b);
        // forms has just two entries, so the close button must be finished here, before forms[i]
        // is read.
        if (i == 2) {
            connect(b, &QPushButton::clicked, this, &QWidget::close);
            continue;
        }
        const QString form = QString::fromLatin1(forms[i]);
        // form is captured by value because the click comes long after the loop has ended.
        connect(b, &QPushButton::clicked, this, [form] {
            QWidget* w = common::WindowRegistry::Create(form, nullptr);
            // Dialogs run modally and other windows are simply shown. exec() deletes a dialog that
            // has WA_DeleteOnClose, such as frmCalSet3, before it returns, so w must not be used
            // afterwards.
            if (auto* dlg = qobject_cast<QDialog*>(w))
                dlg->exec();
            else if (w)
                w->show();
        });
    }
    adjustSize();
    // A fixed dialog border.
    setFixedSize(size());
    // Centring comes after the size has been fixed, since the position depends on it.
    common::basFormResize::SubFormCenter(this, 0);
    NikkaDialogs().Add(this);
}

frmCalSet::~frmCalSet() { NikkaDialogs().Remove(objectName()); }

frmCalSet3::frmCalSet3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalSet3"));
    setWindowTitle(QStringLiteral("表示項目設定"));
    setFont(gothic(9));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* lbl = new QLabel(QStringLiteral("カレンダーの表示項目を設定してください。"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    l->addWidget(lbl);
    const char* const captions[] = {"暦", "１つ目のシールのメモ", "空欄"};
    // A working copy: the radio buttons change only mKoumoku, so cancelling leaves the shared
    // setting untouched.
    mKoumoku = nikka().CalDispKoumoku;
    for (int i = 0; i < 3; ++i) {
        opt[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        opt[i]->setObjectName(QStringLiteral("optKoumoku_%1").arg(i));
        opt[i]->setFont(gothic(9.75));
        // The button number is the stored value: 0 the almanac, 1 the first sticker's memo, 2
        // blank. setChecked doesn't fire clicked, so filling the buttons leaves mKoumoku alone.
        opt[i]->setChecked(i == mKoumoku);
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { mKoumoku = int16_t(i); });
        l->addWidget(opt[i]);
    }
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("ＯＫ"), this);
    ok->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_1"));
    connect(ok, &QPushButton::clicked, this, &frmCalSet3::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    l->addLayout(row);
    // A fixed dialog border.
    adjustSize();
    setFixedSize(size());
    NikkaDialogs().Add(this);
}

frmCalSet3::~frmCalSet3() { NikkaDialogs().Remove(objectName()); }

// The shared state is updated before the calendar redraws, so that the redraw can use the new
// choice. Without an open calendar the cast gives null and only the setting is stored. The base
// call comes last because it closes the dialog.
void frmCalSet3::accept()
{
    nikka().CalDispKoumoku = mKoumoku;
    basIniIO::SubSaveCalDispKoumoku(mKoumoku);
    if (auto* cal = qobject_cast<frmCalender*>(NikkaWindows().Item(QStringLiteral("frmCalender"))))
        cal->SubDrawMemo2Show();
    QDialog::accept();
}

// The window hints leave a title bar without a close button. WA_DeleteOnClose is not set here,
// unlike in the other two dialogs, so the object outlives its closing and its creator has to
// dispose of it.
frmCalBmpDel::frmCalBmpDel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCalBmpDel"));
    setWindowTitle(QStringLiteral("シールの削除確認メッセージ"));
    setFont(gothic(9.75));
    auto* l = new QVBoxLayout(this);
    // The picture and the first line stand on a rounded light-blue plate.
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    // The rule names Shape1 because QLabel is itself a QFrame: a plain QFrame rule would also draw
    // the border around the picture and the text on the plate.
    shape->setStyleSheet(
        QStringLiteral("QFrame#Shape1 { background: rgb(152, 215, 254); "
                       "border: 1px solid rgb(152, 215, 254); "
                       "border-radius: 8px; }"));
    auto* top = new QHBoxLayout(shape);
    top->setContentsMargins(6, 4, 6, 4);
    pic = new QLabel(shape);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setFixedSize(25, 25);
    top->addWidget(pic);
    const char* const texts[] = {
        "このシールを削除します。", "このシールを削除すると",
        "①今後カレンダーでこのシールを貼り付ける事ができなく　なります。",
        "②過去のカレンダーに貼り付けられているこのシールが　　全てはがされます。",
        "このシールを削除してよろしいですか？"};
    for (int i = 0; i < 5; ++i) {
        // The first text belongs to the plate, the others to the dialog. The cast gives both
        // branches of the conditional one common pointer type.
        auto* t =
            new QLabel(QString::fromUtf8(texts[i]), i == 0 ? static_cast<QWidget*>(shape) : this);
        t->setObjectName(QStringLiteral("Label1_%1").arg(i));
        t->setWordWrap(true);
        if (i == 0) {
            top->addWidget(t, 1);
            l->addWidget(shape);
        } else {
            l->addWidget(t);
        }
    }
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b =
            new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("キャンセル"), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            // 0 stands for OK and 1 for cancel, the same numbers as in the button names. It is set
            // before done(), so it is in place when exec() returns.
            m_ret = int16_t(i);
            done(i == 0 ? Accepted : Rejected);
        });
        row->addWidget(b);
    }
    l->addLayout(row);
    adjustSize();
    // A fixed single border.
    setFixedSize(size());
    common::basFormResize::SubFormCenter(this, 0);
    NikkaDialogs().Add(this);
}

frmCalBmpDel::~frmCalBmpDel() { NikkaDialogs().Remove(objectName()); }

// The label is fixed at 25 x 25 and doesn't scale its content, so a larger picture is cut off.
void frmCalBmpDel::ProSelPic(const QPixmap& picture) { pic->setPixmap(picture); }

}  // namespace dailylog
