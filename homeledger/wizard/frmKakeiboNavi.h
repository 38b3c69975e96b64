#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

class KakeiboNaviStep;

// The controller of the new-ledger wizard "家計簿新規作成ウィザード": a window that is never
// shown. It opens the five pages one after the other, keeps what page 1 reported, writes the
// ledger's row into the ledger list at the finish and removes what the run made at a cancel.
// It deletes itself when it unloads. One runs at a time.
class frmKakeiboNavi : public QWidget, public KakeiCalledWindow
{
    Q_OBJECT

public:
    explicit frmKakeiboNavi(QWidget* parent = nullptr);
    ~frmKakeiboNavi() override;

    // Creates a controller and starts it with the caller form (may be null); the running one
    // when there is one.
    static frmKakeiboNavi* FncStart(QWidget* pCallForm);
    // Starts this controller with the caller form (the ledger code is not used: the wizard
    // makes a new ledger); false when another one is running.
    bool SubCallStart(int16_t kakeiCd, QWidget* caller) override;
    // The running controller, null when none.
    static frmKakeiboNavi* Running();

    QString Keyget() const { return objectName(); }
    int16_t ProKakeiCd() const { return m_kakeiCd; }
    void setProKakeiCd(int16_t code) { m_kakeiCd = code; }

    // Starts the wizard and returns at once; the pages then run modeless.
    void SubNaviStart(QWidget* pCallForm);
    // Unloads the pages and the controller without the cancel clean-up (the application is
    // closing): a folder made by the run stays on disk without a row in the ledger list.
    void Unload();

    // The ledger root (data root + the ledger area folder) and a ledger's folder in it.
    static QString FncKakeiRoot();
    static QString FncKakeiFolderOf(int16_t code);

private:
    void onHideForm(int16_t step, uint8_t pRetMode, int16_t pKakeiCd, const QString& pKakeiNm,
                    uint8_t pPasswordFlg, const QString& pPassword);
    void SubShowStep(int16_t step);
    void SubUnloadSteps();
    void SubFinish();
    void SubCancel();
    void SubUnloadController();
    static void SubDeleteWorkFolder();

    int16_t m_kakeiCd = 0;
    QString m_kakeiNm;
    uint8_t m_passwordFlg = 0;
    QString m_password;
    bool m_folderMadeHere = false;
    QPointer<QWidget> m_callForm;
    std::array<QPointer<KakeiboNaviStep>, 6> m_steps{};  // 1-5
    bool m_unloaded = false;

    // The open ledger's state when the wizard started, given back after a cancel.
    QString m_prevFolder;
    QString m_prevSuitouIni;
    int16_t m_prevYear = 0;
    std::array<KikanType, 13> m_prevKikan{};
};

}  // namespace homeledger
