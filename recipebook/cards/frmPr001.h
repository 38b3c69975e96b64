#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "recipebook/search/SearchNeighbours.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace common {
class frmPreViewMain;
}

namespace recipebook {
class PrintProgressWindow;
}

namespace recipebook::cards {

// "印刷": the recipe book's print dialog. It draws nothing itself: "印刷開始" and
// "印刷ﾌﾟﾚﾋﾞｭｰ" bind the print target (the printer, or a new preview window), show the
// progress box, reset the cancel state and raise GoPrint, in whose handler the owner draws its
// document. A cancel confirmed in the progress box sets the cancel state, which the prints
// below read, and reaches the owner's own flag through the cancel receiver (print mode 32).
// After a print the dialog unloads; after a preview it stays.
class frmPr001 : public PrintDialogWindow
{
    Q_OBJECT

public:
    explicit frmPr001(QWidget* owner = nullptr);
    ~frmPr001() override;

    void ProTitleCap(const QString& text) override;
    void ProPRCap(const QString& text) override;
    // -1 shows the choice between the two card types; nothing hides it again.
    void ProOptVisible(int16_t value);
    // 1 when "料理カード（タイプ１）" is chosen (also while the choice is hidden), else 2.
    int16_t PrintType() const;
    void ProPrMode(uint8_t mode) override { m_mode = mode; }
    uint8_t prMode() const { return m_mode; }
    void ProKubun(uint8_t v) { m_kubun = v; }
    void ProCd(int32_t v) { m_cd = v; }
    void ProCdSub(int16_t v) { m_cdSub = v; }
    void SubFrmUnload() override;
    // Print mode 41: the owner's cancel flag is set through its interface.
    void SubSetPr001(PrintCancelOwner* owner) override;
    // The owner's own cancel flag (print modes 32 and 41 name a member of the caller, 31 the
    // collection print's flag).
    void SetCancelReceiver(std::function<void(int16_t)> receiver) override
    {
        m_receiver = std::move(receiver);
    }

    // True once the user confirmed a cancel of the run under way (window events are let
    // through first).
    bool cancelled();

    // The card type 1 and 2 pictures, handed to the card print.
    const QWidget* imgPRNT() const;
    std::array<const QWidget*, 5> imgPRNT2() const;

    bool basPrRyM(const QString& text, const QStringList& names) override;
    bool basPrShStart(const QString& text, int16_t lastIndex) override;
    bool basPrShLine(int16_t index, uint8_t kubun, const QString& cd, int16_t keijyo) override;

    // The buttons: 0 print, 1 printer set-up, 2 close, 3 preview.
    void cmdPRClick(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void run(bool preview);
    void SubSetCancelFlag(int16_t value);

    uint8_t m_mode = 0;
    uint8_t m_kubun = 0;
    int32_t m_cd = 0;
    int16_t m_cdSub = 0;
    bool m_busy = false;
    int16_t m_cancel = 0;
    bool m_closingFromCode = false;
    bool m_placed = false;
    std::function<void(int16_t)> m_receiver;
    QPointer<PrintProgressWindow> m_msgWin;
    QPointer<common::frmPreViewMain> m_preview;

    QLabel* lblTitle = nullptr;
    QLabel* lblPRType = nullptr;
    QWidget* picSelect = nullptr;
    std::array<QRadioButton*, 2> optType{};
    std::array<QPushButton*, 4> cmdPR{};
    QLabel* m_imgPRNT = nullptr;
    std::array<QLabel*, 5> m_imgPRNT2{};
};

}  // namespace recipebook::cards
