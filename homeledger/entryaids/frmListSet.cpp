#include "homeledger/entryaids/frmListSet.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger {

namespace {
const QString kMenu = QStringLiteral("メニュー");
const QString kWidthName = QStringLiteral("表示幅");

bool fixedColumn(const QString& title)
{
    return title == QStringLiteral("日付") || title == QStringLiteral("月");
}
}  // namespace

frmListSet::frmListSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("項目の並び替え"));
    cmb = new QComboBox(this);
    cmb->setObjectName(QStringLiteral("cmb"));
    auto* hidden = new QGroupBox(QStringLiteral("表示しない項目"), this);
    auto* shown = new QGroupBox(QStringLiteral("表示する項目"), this);
    for (int i = 0; i < 2; ++i) {
        List[i] = new QListWidget(i == 0 ? hidden : shown);
        List[i]->setObjectName(QStringLiteral("List_%1").arg(i));
    }
    (new QGridLayout(hidden))->addWidget(List[0], 0, 0);
    (new QGridLayout(shown))->addWidget(List[1], 0, 0);
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* showBtn = button(QStringLiteral("表示する→"), QStringLiteral("btn_0"));
    QPushButton* hideBtn = button(QStringLiteral("←表示しない"), QStringLiteral("btn_1"));
    QPushButton* up = button(QStringLiteral("上へ"), QStringLiteral("btn2_0"));
    QPushButton* down = button(QStringLiteral("下へ"), QStringLiteral("btn2_1"));
    QPushButton* ok = button(QStringLiteral("OK"), QStringLiteral("btn3_0"));
    QPushButton* cancel = button(QStringLiteral("ｷｬﾝｾﾙ"), QStringLiteral("btn3_1"));
    Sizetxt = new QLineEdit(this);
    Sizetxt->setObjectName(QStringLiteral("Sizetxt"));
    // The width reads through the suite's number reader, however it comes (full-width digits
    // committed by the input method are its figure); two places, and what is no number is told
    // naming the box and kept for correcting.
    Sizetxt->setMaxLength(2);
    common::numberbox::SubNumberBox(Sizetxt, kWidthName, common::numberbox::NumberKind::Whole);
    // A width is digits: no input method.
    common::basApi::SubImeMode(Sizetxt, 0);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("メニュー"), this), 0, 0);
    grid->addWidget(cmb, 0, 1, 1, 2);
    grid->addWidget(hidden, 1, 0, 4, 1);
    grid->addWidget(showBtn, 1, 1);
    grid->addWidget(hideBtn, 2, 1);
    grid->addWidget(shown, 1, 2, 4, 1);
    grid->addWidget(up, 1, 3);
    grid->addWidget(down, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("表示幅"), this), 5, 1);
    grid->addWidget(Sizetxt, 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("文字"), this), 5, 3);
    grid->addWidget(ok, 6, 2);
    grid->addWidget(cancel, 6, 3);

    QStringList names;
    basNarab::SubSetWindowNames(names);
    for (int i = 1; i <= 2; ++i)
        cmb->addItem(common::basApi::FncGetIniStr(kMenu, QStringLiteral("項目%1").arg(i),
                                                  names.value(i), 256, kakei().SuitouIniPath));
    connect(cmb, qOverload<int>(&QComboBox::activated), this, &frmListSet::loadLayout);
    // A shown column chosen however (a click, the list's keys) is the one the width box edits;
    // a click on the chosen one puts the focus back into the box.
    connect(List[1], &QListWidget::itemClicked, this, &frmListSet::onShownClicked);
    connect(List[1], &QListWidget::currentItemChanged, this, &frmListSet::onShownClicked);
    connect(Sizetxt, &QLineEdit::editingFinished, this, &frmListSet::onWidthLeft);
    Sizetxt->installEventFilter(this);
    connect(showBtn, &QPushButton::clicked, this, &frmListSet::onShow);
    connect(hideBtn, &QPushButton::clicked, this, &frmListSet::onHide);
    connect(up, &QPushButton::clicked, this, [this] { onMove(-1); });
    connect(down, &QPushButton::clicked, this, [this] { onMove(1); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // A width refused keeps the dialog open: nothing is stored over it.
        if (!onWidthLeft()) return;
        storeLayout();
        if (m_form) QMetaObject::invokeMethod(m_form, "PosNotify");
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    kakeibo::SubFormCenter(this, 2);
    loadLayout(0);
    DlgForms().Add(this);
}

void frmListSet::loadLayout(int index)
{
    if (!m_layout.isEmpty()) {
        storeLayout();
        m_layoutStored = true;
    }
    List[0]->clear();
    List[1]->clear();
    QStringList titles;
    std::vector<int16_t> widths;
    int16_t count = 0;
    basNarab::SubDefaultColumns(int16_t(index + 1), titles, widths, count);
    m_columns = titles;
    m_layoutIndex = index;
    const QString section = cmb->itemText(index).trimmed();
    const QString ini = kakei().SuitouIniPath;
    for (int p = 1; p <= count; ++p) {
        const int c =
            common::basApi::FncGetIniInt(section, QStringLiteral("順番%1").arg(p), p, ini);
        if (c < 1 || c > count) continue;
        QString value = common::basApi::FncGetIniStr(section, QStringLiteral("項目%1").arg(c),
                                                     titles.value(p) + QStringLiteral(",") +
                                                         QString::number(widths[size_t(p)]) +
                                                         QStringLiteral(":1"),
                                                     127, ini);
        QString title;
        int16_t width = 0, on = 1;
        basNarab::SubParseColumnItem(value, title, width, on);
        // The layout's own title names the column from now on; storing finds it by that name.
        if (c < m_columns.size()) m_columns[c] = title;
        auto* item = new QListWidgetItem(title, List[on ? 1 : 0]);
        item->setData(Qt::UserRole, int(width));
    }
    for (QListWidget* l : List)
        if (l->count() > 0) l->setCurrentRow(0);
    // The width box shows the first shown column, as a row chosen by hand.
    onShownClicked();
    m_layout = section;
}

void frmListSet::storeLayout()
{
    const QString ini = kakei().SuitouIniPath;
    int p = 0;
    for (int side : {1, 0}) {
        for (int i = 0; i < List[side]->count(); ++i) {
            QListWidgetItem* item = List[side]->item(i);
            const int c = int(m_columns.indexOf(item->text().trimmed()));
            if (c < 1) return;
            ++p;
            common::basApi::SubWriteIni(m_layout, QStringLiteral("順番%1").arg(p),
                                        QString::number(c), ini);
            common::basApi::SubWriteIni(
                m_layout, QStringLiteral("項目%1").arg(c),
                item->text().trimmed() + QStringLiteral(",") +
                    QString::number(item->data(Qt::UserRole).toInt()) +
                    (side == 1 ? QStringLiteral(":1") : QStringLiteral(":0")),
                ini);
        }
    }
}

void frmListSet::onShownClicked()
{
    QListWidgetItem* item = List[1]->currentItem();
    if (!item) return;
    const bool fixed = fixedColumn(item->text().trimmed());
    Sizetxt->setText(fixed ? QStringLiteral("5")
                           : QString::number(item->data(Qt::UserRole).toInt()));
    Sizetxt->setEnabled(!fixed);
    findChild<QPushButton*>(QStringLiteral("btn_1"))->setEnabled(!fixed);
    if (!fixed) {
        Sizetxt->setFocus();
        Sizetxt->selectAll();
    }
}

bool frmListSet::onWidthLeft()
{
    QListWidgetItem* item = List[1]->currentItem();
    if (!item || !Sizetxt->isEnabled()) return true;
    double value = 0;
    const common::numberbox::Read read = common::numberbox::FncReadBox(Sizetxt, value);
    if (read == common::numberbox::Read::Empty) {
        // An empty box is no width: told as the ledger tells a wrong figure, and the column's
        // width stored before comes back into the box for the next try.
        common::basModalShow::FncMsgBox(QStringLiteral("正しい数字を入力してください。"),
                                        common::basModalShow::vbOKOnly);
        List[1]->setCurrentItem(item);
        onShownClicked();
        return false;
    }
    if (read == common::numberbox::Read::Refused) {
        // Told naming the box; what was put in stays there for correcting.
        Sizetxt->setFocus();
        return false;
    }
    int width = int(value);
    if (width <= 0) {
        width = 1;
        Sizetxt->setText(QStringLiteral("1"));
    }
    item->setData(Qt::UserRole, width);
    return true;
}

bool frmListSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Sizetxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            onWidthKey(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListSet::onWidthKey(int step)
{
    // The width typed so far belongs to the row being left.
    QListWidgetItem* item = List[1]->currentItem();
    if (item && !onWidthLeft()) return;
    const int count = List[1]->count();
    if (count == 0) return;
    int row = item ? List[1]->row(item) + step : (step < 0 ? count - 1 : 0);
    // The keys stop at the ends of the list.
    row = std::clamp(row, 0, count - 1);
    List[1]->setCurrentRow(row);
    onShownClicked();
}

void frmListSet::onShow()
{
    // A button pressed takes the focus from the width box, which stores the width first.
    onWidthLeft();
    QListWidgetItem* item = List[0]->currentItem();
    if (!item) return;
    const int row = List[0]->row(item);
    List[0]->takeItem(row);
    const int at = List[1]->currentItem() ? List[1]->currentRow() : List[1]->count();
    List[1]->insertItem(at, item);
    if (List[0]->count() > 0) List[0]->setCurrentRow(std::min(row, List[0]->count() - 1));
}

void frmListSet::onHide()
{
    // A button pressed takes the focus from the width box, which stores the width first; a
    // width refused stays in the box for correcting.
    if (!onWidthLeft()) return;
    QListWidgetItem* item = List[1]->currentItem();
    if (!item || List[1]->count() < 2 || fixedColumn(item->text().trimmed())) return;
    const int row = List[1]->row(item);
    List[1]->takeItem(row);
    List[0]->addItem(item);
    if (List[1]->count() > 0) {
        List[1]->setCurrentRow(std::min(row, List[1]->count() - 1));
        // The width box now edits the column that took the selection.
        onShownClicked();
    } else {
        Sizetxt->clear();
    }
}

void frmListSet::onMove(int step)
{
    // A button pressed takes the focus from the width box, which stores the width first; a
    // width refused stays in the box for correcting.
    if (!onWidthLeft()) return;
    QListWidgetItem* item = List[1]->currentItem();
    if (!item) return;
    const int row = List[1]->row(item);
    const int other = row + step;
    if (other < 0 || other >= List[1]->count()) return;
    List[1]->takeItem(row);
    List[1]->insertItem(other, item);
    List[1]->setCurrentItem(item);
    onShownClicked();
}

void frmListSet::done(int result)
{
    // The layout left for the other one is stored already: the window reads it again even when
    // the one on screen is dropped, so that its columns never stand for another layout than
    // the stored one (a column dragged wider writes back by the stored positions).
    if (result != QDialog::Accepted && m_layoutStored && m_form)
        QMetaObject::invokeMethod(m_form, "PosNotify");
    DlgForms().Remove(kFormName);
    QDialog::done(result);
}

}  // namespace homeledger
