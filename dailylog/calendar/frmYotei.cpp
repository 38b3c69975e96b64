#include "dailylog/calendar/frmYotei.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/basIniIO.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {

namespace {

const char* const kPeriods[] = {"      今月は", "  ３日以内に", "１週間以内に",
                                "１０日以内に", "１ヶ月以内に", "今年１年間は"};

QString listDayText(const QDate& d)
{
    static const QString week = QStringLiteral("月火水木金土日");
    return QStringLiteral("%1/%2/%3(").arg(d.year()).arg(d.month()).arg(d.day()) +
           week.at(d.dayOfWeek() - 1) + QLatin1Char(')');
}

}  // namespace

frmYotei::frmYotei(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmYotei"));
    setWindowTitle(QStringLiteral("予定一覧"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cboKikan = new QComboBox(this);
    cboKikan->setObjectName(QStringLiteral("cboKikan"));
    for (const char* p : kPeriods) cboKikan->addItem(QString::fromUtf8(p));
    auto* lbl0 = new QLabel(QStringLiteral(" こんな予定があります"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    top->addWidget(cboKikan);
    top->addWidget(lbl0);
    l->addLayout(top);
    grdYotei = new platform::flexgrid::FlexGrid(this);
    grdYotei->setObjectName(QStringLiteral("grdYotei"));
    grdYotei->setCols(3);
    grdYotei->setRows(1);
    grdYotei->setFixedRows(1);
    grdYotei->setFixedCols(0);
    grdYotei->setTextMatrix(0, 0, QStringLiteral("日付"));
    grdYotei->setTextMatrix(0, 1, QStringLiteral("予定"));
    grdYotei->setTextMatrix(0, 2, QStringLiteral("確認済"));
    grdYotei->setColWidth(0, 1800);
    grdYotei->setColWidth(1, 3200);
    grdYotei->setColWidth(2, 800);
    l->addWidget(grdYotei, 1);
    lblKensu = new QLabel(this);
    lblKensu->setObjectName(QStringLiteral("lblKensu"));
    l->addWidget(lblKensu);
    auto* bottom = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    l->addLayout(bottom);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(grdYotei, &platform::flexgrid::FlexGrid::Click, this, &frmYotei::gridClicked);
    m_today = QDate::currentDate();
    int16_t stored = common::basApi::FncGetIniInt(
        QStringLiteral("Calender"), QStringLiteral("YoteiKikan"), 0, basIniIO::FncIniPath(1));
    if (stored < 0 || stored > 5) stored = 0;
    cboKikan->setCurrentIndex(stored);
    connect(cboKikan, &QComboBox::currentIndexChanged, this, &frmYotei::SubSetKikan);
    SubSetKikan(stored);
    NikkaDialogs().Add(this);
}

frmYotei::~frmYotei() { NikkaDialogs().Remove(objectName()); }

void frmYotei::SubSetKikan(int index)
{
    if (cboKikan->currentIndex() != index) cboKikan->setCurrentIndex(index);
    SubFillList();
}

void frmYotei::SubFillList()
{
    QDate first, last;
    basYotei::SubPeriod(cboKikan->currentIndex(), m_today, first, last);
    m_rows = basYotei::FncReadYotei(first, last);
    m_confirmed = QList<bool>(m_rows.size(), false);
    grdYotei->setRows(1 + int(m_rows.size()));
    QDate previous;
    for (int i = 0; i < m_rows.size(); ++i) {
        const auto& r = m_rows[i];
        grdYotei->setTextMatrix(i + 1, 0, r.date == previous ? QString() : listDayText(r.date));
        previous = r.date;
        QString memo = r.memo;
        memo.remove(QLatin1Char('\t'));
        memo.remove(QStringLiteral("\r\n"));
        grdYotei->setTextMatrix(i + 1, 1, common::basMoji::FncCutByte(memo.trimmed(), 30));
        grdYotei->setTextMatrix(i + 1, 2, QString());
    }
    lblKensu->setText(QStringLiteral("(%1件)").arg(m_rows.size()));
}

void frmYotei::gridClicked()
{
    const int row = grdYotei->Row();
    if (row < 1 || row > m_rows.size() || grdYotei->Col() != 2) return;
    const bool on = !m_confirmed[row - 1];
    m_confirmed[row - 1] = on;
    grdYotei->setTextMatrix(row, 2, on ? QStringLiteral("OK") : QString());
}

void frmYotei::closeEvent(QCloseEvent* event)
{
    if (m_closed) return;
    m_closed = true;
    bool failed = false;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_confirmed[i] && !basYotei::FncConfirm(m_rows[i])) failed = true;
    if (failed)
        common::basModalShow::FncMsgBox(QStringLiteral("確認済みの予定を保存できませんでした。"));
    common::basApi::SubWriteIni(QStringLiteral("Calender"), QStringLiteral("YoteiKikan"),
                                QStringLiteral(" %1").arg(cboKikan->currentIndex()),
                                basIniIO::FncIniPath(1));
    event->accept();
}

}  // namespace dailylog
