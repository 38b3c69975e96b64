/*
 * Builds small non-modal dialogs that differ only in object name and title. Their text is composed
 * when they are shown, not when they are created, so a caller creates the window, sets the
 * properties on it and then shows it.
 */
#include "dailylog/health/KenkouStandIns.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace dailylog::health {
namespace {

class StandIn : public QDialog
{
public:
    StandIn(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
    {
        setObjectName(name);
        setWindowTitle(caption);
        setModal(false);
        auto* lay = new QVBoxLayout(this);
        m_label = new QLabel(this);
        m_label->setObjectName(QStringLiteral("lblStandIn"));
        lay->addWidget(m_label);
        auto* close = new QPushButton(QStringLiteral("閉じる"), this);
        close->setObjectName(QStringLiteral("cmdClose"));
        lay->addWidget(close);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
    }

protected:
    // Runs at each show event, so a property changed while the window is open appears only at the
    // next one. Properties that were not set come back invalid and get no line.
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QStringList lines{windowTitle()};
        for (const char* p :
             {"ProName", "ProNm", "ProKenkouSeqCd", "ProCd", "ProYear", "ProMonth"}) {
            const QVariant v = property(p);
            if (v.isValid()) lines << QString::fromLatin1(p) + QStringLiteral(": ") + v.toString();
        }
        m_label->setText(lines.join(QLatin1Char('\n')));
    }

private:
    QLabel* m_label = nullptr;
};

}  // namespace

// The parent owns the window; without one the caller must delete it. Closing only hides it, as
// delete-on-close is not set.
QWidget* createKenkouGraphStandIn(QWidget* parent)
{
    return new StandIn(QStringLiteral("frmKenkouGraph"), QStringLiteral("健康グラフ"), parent);
}

QWidget* createPrintKenkouStandIn(QWidget* parent)
{
    return new StandIn(QStringLiteral("frmPrintKenkou"), QStringLiteral("健康データの印刷"),
                       parent);
}

}  // namespace dailylog::health
