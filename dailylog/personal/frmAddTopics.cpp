#include "dailylog/personal/frmAddTopics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::topics {

using platform::flexgrid::FlexGrid;

namespace {
const QDate kDayZero(1899, 12, 30);
const char* const kTitles[] = {"項目", "日にち", "名前", "家族の名前", "続柄"};
const int kWidths[] = {2170, 1400, 1870, 1870, 1500};
}  // namespace

frmAddTopics::frmAddTopics(std::unique_ptr<TopicsBooks> books, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_books(std::move(books))
{
    setObjectName(QStringLiteral("frmAddTopics"));
    setWindowTitle(QStringLiteral("rorovのお知らせ"));
    auto* root = new QVBoxLayout(this);
    // A fixed dialog border: the window takes the size its controls need and keeps it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    const char* const arrows[] = {"<", ">", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        btn[size_t(i)] = new QPushButton(QString::fromLatin1(arrows[i]), this);
        btn[size_t(i)]->setObjectName(QStringLiteral("btn_%1").arg(i));
        // As narrow as their sign: at the usual button width the row would make the window
        // wider than the smallest screen.
        btn[size_t(i)]->setFixedWidth(28);
    }
    for (int i = 0; i < 2; ++i) {
        lblDate[size_t(i)] = new QLabel(this);
        lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
        lblDate[size_t(i)]->setFrameShape(QFrame::Box);
        lblDate[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    top->addWidget(btn[0]);
    top->addWidget(lblDate[0]);
    top->addWidget(btn[1]);
    top->addWidget(btn[2]);
    top->addWidget(lblDate[1]);
    top->addWidget(btn[3]);
    lblKikan = new QLabel(this);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));
    // Room for the longest period the window can show, as the window keeps its size.
    lblKikan->setMinimumWidth(
        lblKikan->fontMetrics().horizontalAdvance(QStringLiteral("9999年12月～9999年12月")) + 4);
    top->addWidget(lblKikan, 1);
    top->addWidget(new QLabel(QStringLiteral("表示期間"), this));
    cmbKikan = new QComboBox(this);
    cmbKikan->setObjectName(QStringLiteral("Cmb_1"));
    cmbKikan->addItems({QStringLiteral(" 1ヶ月分"), QStringLiteral(" 2ヶ月分"),
                        QStringLiteral(" 3ヶ月分"), QStringLiteral(" 4ヶ月分"),
                        QStringLiteral(" 5ヶ月分"), QStringLiteral("  半年分"),
                        QStringLiteral(" 7ヶ月分")});
    top->addWidget(cmbKikan);
    optSort[0] = new QRadioButton(QStringLiteral("昇順"), this);
    optSort[1] = new QRadioButton(QStringLiteral("降順"), this);
    for (int i = 0; i < 2; ++i) {
        optSort[size_t(i)]->setObjectName(QStringLiteral("OptSort_%1").arg(i));
        top->addWidget(optSort[size_t(i)]);
        connect(optSort[size_t(i)], &QRadioButton::clicked, this,
                [this] { SubGridSort(m_sortCol < 0 ? 0 : m_sortCol); });
    }
    optSort[0]->setChecked(true);
    root->addLayout(top);

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // The designed grid: with the rows around it the window keeps at least its designed size.
    grid->setMinimumSize(9165 / 15, 3630 / 15);
    root->addWidget(grid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(
        new QLabel(QStringLiteral("住所録の「家族の登録」の登録内容から表示します"), this), 1);
    gobutton = new QPushButton(QStringLiteral("印刷"), this);
    gobutton->setObjectName(QStringLiteral("gobutton"));
    cmd = new QPushButton(QStringLiteral("閉じる"), this);
    cmd->setObjectName(QStringLiteral("Cmd"));
    bottom->addWidget(gobutton);
    bottom->addWidget(cmd);
    root->addLayout(bottom);

    auto step = [this](int i) {
        switch (i) {
            case 0:
                if (m_nen > 1) --m_nen;
                break;
            case 1:
                if (m_nen < 9999) ++m_nen;
                break;
            case 2:
                if (--m_tuki < 1) {
                    m_tuki = 12;
                    --m_nen;
                }
                break;
            default:
                // The period stays within the calendar's last year.
                if (m_nen == 9999 && m_tuki == 12) break;
                if (++m_tuki > 12) {
                    m_tuki = 1;
                    ++m_nen;
                }
                break;
        }
        SubTopicsMake();
    };
    for (int i = 0; i < 4; ++i)
        connect(btn[size_t(i)], &QPushButton::clicked, this, [step, i] { step(i); });
    connect(cmbKikan, &QComboBox::activated, this, [this](int i) {
        m_kikanIdx = i;
        SubTopicsMake();
    });
    connect(grid, &FlexGrid::Click, this, &frmAddTopics::headingClicked);
    connect(gobutton, &QPushButton::clicked, this, [this] {
        if (!common::basPrint3::FncPrinterCheck(false)) return;
        auto* dlg = new common::cards::frmPrint(this);
        dlg->setObjectName(QStringLiteral("frmPrint"));
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->ProTitle(QStringLiteral("rorovのお知らせを印刷します"));
        dlg->ProPrintMukiFlg(0);
        dlg->SubSetForm(this);
        dlg->show();
    });
    connect(cmd, &QPushButton::clicked, this, [this] {
        common::basApi::SubWriteIni(QStringLiteral("Topic"), QStringLiteral("表示期間"),
                                    QString::number(m_kikanIdx), m_books->iniPath());
        close();
    });
    resize(9390 / 15, 4785 / 15);
}

frmAddTopics::~frmAddTopics()
{
    // Destroyed without closing: the other windows take input again all the same.
    if (m_loaded) common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

QPixmap frmAddTopics::FncSortMark(int descending)
{
    // A small triangle, 180 twips square: pointing up for ascending, down for descending.
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const QPolygonF up({QPointF(6, 2), QPointF(11, 10), QPointF(1, 10)});
    const QPolygonF down({QPointF(1, 2), QPointF(11, 2), QPointF(6, 10)});
    p.drawPolygon(descending ? down : up);
    return pm;
}

void frmAddTopics::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window behaves as a modal one: while it is active the other windows wait.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmAddTopics::setSyokiDate(qlonglong dayNumber)
{
    const QDate d = kDayZero.addDays(dayNumber);
    m_nen = d.year();
    m_tuki = d.month();
}

qlonglong frmAddTopics::syokiDate() const
{
    return m_nen == 0 ? 0 : kDayZero.daysTo(QDate(m_nen, m_tuki, 1));
}

QString frmAddTopics::FncKikanStr() const
{
    auto text = [](int y, int m) { return QStringLiteral("%1年%2月").arg(y).arg(m); };
    QString out = text(m_nen, m_tuki);
    if (m_kikanIdx > 0) {
        const int last = (m_tuki - 1) + m_kikanIdx;
        out += QStringLiteral("～") + text(m_nen + last / 12, last % 12 + 1);
    }
    return out;
}

void frmAddTopics::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("Gyoji"), 1200, 100, 4785, 9390,
                                          m_books->iniPath());
    if (m_nen == 0) setSyokiDate(kDayZero.daysTo(QDate::currentDate()));
    grid->setRows(20);
    SubGridInit();
    int idx = common::basApi::FncGetIniInt(QStringLiteral("Topic"), QStringLiteral("表示期間"), 1,
                                           m_books->iniPath());
    if (idx < 0 || idx > 6) idx = 0;
    m_kikanIdx = idx;
    cmbKikan->setCurrentIndex(idx);
    SubTopicsMake();
}

void frmAddTopics::closeEvent(QCloseEvent* event)
{
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("Gyoji"), m_books->iniPath());
    if (m_loaded) common::basUniChgAnsi::SubFormEnable(objectName(), true);
    m_loaded = false;
    m_sortCol = -1;
    m_nen = m_tuki = m_kikanIdx = 0;
    m_rowCnt = 1;
    QWidget::closeEvent(event);
}

void frmAddTopics::SubDispKikan()
{
    lblKikan->setText(FncKikanStr());
    lblDate[0]->setText(QString::number(m_nen) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(m_tuki) + QStringLiteral("月"));
}

void frmAddTopics::SubGridInit()
{
    grid->setCols(5);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setRowHeight(0, 300);
    for (int c = 0; c < 5; ++c) {
        grid->setColWidth(c, kWidths[c]);
        grid->setColAlignment(c, int(Qt::AlignLeft | Qt::AlignVCenter));
        grid->setTextMatrix(0, c, QString::fromUtf8(kTitles[c]));
    }
}

void frmAddTopics::SubTopicsMake()
{
    SubDispKikan();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid->setRedraw(false);
    m_rowCnt = 1;
    grid->Clear();
    SubGridInit();
    if (m_sortCol >= 0)
        grid->setTextMatrix(0, m_sortCol,
                            QStringLiteral(" ") + QString::fromUtf8(kTitles[m_sortCol]));
    for (int32_t book : m_books->books()) {
        if (book < 1) continue;
        common::clsDBIO* db = m_books->openBook(book);
        if (!db) continue;
        int y = m_nen;
        int m = m_tuki;
        for (int i = 0; i <= m_kikanIdx && y <= 9999; ++i) {
            for (const Notice& n : FncMonthNotices(*db, y, m)) {
                const QString cells[] = {n.text, n.date, n.name, n.familyName, n.zokugara};
                for (int c = 0; c < 5; ++c) grid->setTextMatrix(m_rowCnt, c, cells[c]);
                if (grid->Rows() - 1 < m_rowCnt + 1) grid->setRows(grid->Rows() + 1);
                ++m_rowCnt;
            }
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        m_books->closeBook();
    }
    grid->setTopRow(1);
    if (m_sortCol == -1) {
        optSort[0]->setChecked(true);
        m_sortCol = 0;
    }
    SubGridSort(m_sortCol);
    grid->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void frmAddTopics::SubGridSort(int col)
{
    if (col < 0 || col > 4) return;
    if (m_sortCol >= 0 && m_sortCol != col) {
        grid->setCell(platform::flexgrid::flexcpPicture, 0, m_sortCol, 0, m_sortCol, QPixmap());
        grid->setTextMatrix(0, m_sortCol, QString::fromUtf8(kTitles[m_sortCol]));
    }
    m_sortCol = col;
    grid->setCell(platform::flexgrid::flexcpPicture, 0, col, 0, col,
                  FncSortMark(optSort[0]->isChecked() ? 0 : 1));
    grid->setTextMatrix(0, col, QStringLiteral(" ") + QString::fromUtf8(kTitles[col]));
    if (m_rowCnt - 1 < 2) return;
    grid->setRedraw(false);
    // Only the notices are sorted; the empty rows after them stay at the end.
    const int rows = grid->Rows();
    grid->setRows(m_rowCnt);
    grid->Select(1, col, m_rowCnt - 1, col);
    grid->Sort(col, optSort[0]->isChecked() ? 5 : 6);
    grid->setRows(rows);
    grid->setRedraw(true);
}

void frmAddTopics::headingClicked()
{
    if (grid->MouseRow() != 0) return;
    const int col = grid->MouseCol();
    if (col == m_sortCol) {
        const int other = optSort[0]->isChecked() ? 1 : 0;
        optSort[size_t(other)]->setChecked(true);
        SubGridSort(col);
    } else {
        SubGridSort(col);
    }
}

void frmAddTopics::SubPrintWaku(common::clsPrint& pr)
{
    const float L = 12;
    const float T = 10;
    const float X[] = {0, 44, 64, 106, 143, 180};
    pr.ScaleMode(6);
    pr.FontName(QStringLiteral("ＭＳ 明朝"));
    pr.ForeColor(0);
    pr.DrawWidth(3);
    pr.LineB(L, T + 13, L + 180, T + 260);
    pr.LineA(L, T + 20, L + 180, T + 20);
    pr.DrawWidth(1);
    for (int i = 0; i < 48; ++i) pr.LineA(L, 30 + 5 * i, L + 180, 30 + 5 * i);
    for (int i = 1; i <= 4; ++i) pr.LineA(L + X[i], T + 13, L + X[i], T + 260);
    pr.FontSize(6);
    pr.SubPrStrInrectLeft(L - 1, T - 2, T + 2, QStringLiteral("Lumora"));
    pr.FontSize(15);
    pr.FontUnderline(true);
    pr.SubPrStrInrectLeft(L + 64, T, T + 13, QStringLiteral("お 知 ら せ"));
    pr.FontUnderline(false);
    pr.FontSize(12);
    pr.SubPrStrInrectLeft(L + 106, T, T + 13, FncKikanStr());
    for (int c = 0; c < 5; ++c)
        pr.SubPrStrInrectLeft(L + X[c], T + 13, T + 20, QString::fromUtf8(kTitles[c]));
}

bool frmAddTopics::FncPrStart(int16_t /*pShoriNo*/)
{
    if (m_rowCnt <= 1) {
        common::basModalShow::FncMsgBox(QStringLiteral("印刷するデータがありません"));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    SubPrintWaku(pr);
    const float L = 12;
    const float X[] = {0, 44, 64, 106, 143, 180};
    bool cancelled = false;
    int k = 0;
    for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, 0).trimmed().isEmpty(); ++r) {
        QCoreApplication::processEvents();
        if (common::frmPrCancel::Instance()->ProFlgCancel() == -1) {
            cancelled = true;
            break;
        }
        if (k == 48) {
            pr.NewPage();
            pr.SubPrNew();
            SubPrintWaku(pr);
            k = 0;
        }
        pr.FontSize(10);
        for (int c = 0; c < 5; ++c) {
            QString text = grid->TextMatrix(r, c);
            if (c == 3) text = common::basMoji::FncLeftB(text, 20);
            pr.SubPrStrInrectLeft(L + X[c] - 0.5f, 30 + 5 * k, 35 + 5 * k, text);
        }
        ++k;
    }
    if (cancelled) pr.KillDoc();
    pr.EndDoc();
    QApplication::restoreOverrideCursor();
    return !cancelled;
}

}  // namespace dailylog::topics
