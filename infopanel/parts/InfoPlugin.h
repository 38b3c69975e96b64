#pragma once

#include <QDate>

#include "infopanel/parts/PanelPart.h"

class QPlainTextEdit;
class QLabel;

namespace infopanel {

// The panel's notices: what is due today and in the coming week (birthdays, debit days, refuse
// days, foods near their use-by date), read once each time the panel's parts are loaded.
class InfoPlugin : public PanelPart
{
    Q_OBJECT

public:
    explicit InfoPlugin(QWidget* parent = nullptr);
    void PLUGIN_initialize(const QString& folder) override;
    void PLUGIN_load_all_data() override;
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;
    QPlainTextEdit* text() const { return m_txtInfo; }
    // The day the notices count from (today; a test moves it).
    void setToday(const QDate& day) { m_today = day; }

private:
    QString m_folder;
    QPlainTextEdit* m_txtInfo = nullptr;
    QDate m_today;
};

// How much of this month's budget is left, as the ledger last wrote it into the notices file;
// re-read at every repaint. A double-click asks the panel to open the ledger.
class RedidaveDeroPlugin : public PanelPart
{
    Q_OBJECT

public:
    explicit RedidaveDeroPlugin(QWidget* parent = nullptr);
    int32_t PLUGIN_enum_functions_v2() override { return kHas1024Mode | kHas800Mode; }
    QLabel* label() const { return m_lblMain; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_file;
    QLabel* m_lblMain = nullptr;
};

}  // namespace infopanel
