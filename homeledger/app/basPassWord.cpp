#include "homeledger/app/basPassWord.h"

#include <QPointer>
#include <vector>

#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/frmPassword.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"

namespace homeledger::basPassWord {

namespace {
int16_t g_passState = 0;

// Reads the ledger row of the condition into KankyouRec; false when none.
bool readRow(const QString& condition)
{
    if (!DbKakeibo) return false;
    const int16_t h =
        DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, "WHERE " + condition);
    if (h <= 0) return false;
    basIOKankyou::SubKankyouFirst(h);
    DbKakeibo->RcClose(h);
    return true;
}

void rewriteHashed(int16_t kakeiCd, const QString& plain)
{
    KankyouRecord saved = KankyouRec;
    KankyouRec.KakeiPass = PasswordHash::FncHashPassword(plain);
    if (!KankyouRec.KakeiPass.isEmpty()) {
        JokenOpe = "=";
        KankyouRec.KakeiCd = kakeiCd;
        basIOKankyou::FncKankyouUpdate(basIOKankyou::FncKankyouWhere(1), 1);
    }
    KankyouRec = saved;
}
}  // namespace

int16_t FncGetPassState() { return g_passState; }

void SubSetPassState(int16_t state) { g_passState = state; }

int16_t FncKakeiPassCheck(int16_t mode, int16_t code, QWidget* owner)
{
    KankyouRec = KankyouRecord{};
    JokenOpe = "=";
    bool found = false;
    if (mode == 1) {
        KankyouRec.KakeiCd = code;
        found = readRow(basIOKankyou::FncKankyouWhere(1));
    } else if (mode == 2) {
        KankyouRec.ActiveFlg = 1;
        found = readRow(basIOKankyou::FncKankyouWhere(0));
        if (!found) {
            // Opening "the active ledger" without one marked opens the smallest code: its own
            // password guards it.
            const int32_t minCd = basFileIO::FncMinKakeiCd();
            KankyouRec = KankyouRecord{};
            KankyouRec.KakeiCd = int16_t(minCd);
            found = minCd > 0 && readRow(basIOKankyou::FncKankyouWhere(1));
        }
    }
    if (!found || KankyouRec.PasswordFlg != 1) return 0;

    const KankyouRecord row = KankyouRec;
    g_passState = 1;
    {
        frmPassword dialog(owner);
        dialog.ProKakeiNm(row.KakeiNm);
        dialog.ProKakeiPass(row.KakeiPass);
        dialog.SubSetForm(owner);
        dialog.exec();
        if (g_passState == 0 && !PasswordHash::FncIsHashed(row.KakeiPass)) {
            rewriteHashed(row.KakeiCd, dialog.acceptedText());
        }
    }
    return g_passState == 1 ? 1 : 0;
}

bool FncHashStoredPasswords()
{
    if (!DbKakeibo) return false;
    struct Plain
    {
        int16_t code;
        QString text;
    };
    std::vector<Plain> plain;
    const int16_t h = DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, QString());
    if (h < 0) return false;
    if (h > 0) {
        const KankyouRecord saved = KankyouRec;
        basIOKankyou::SubKankyouFirst(h);
        do {
            if (!KankyouRec.KakeiPass.trimmed().isEmpty() &&
                !PasswordHash::FncIsHashed(KankyouRec.KakeiPass)) {
                plain.push_back({KankyouRec.KakeiCd, KankyouRec.KakeiPass});
            }
        } while (basIOKankyou::FncKankyouNext(h));
        DbKakeibo->RcClose(h);
        KankyouRec = saved;
    }
    bool ok = true;
    for (const Plain& p : plain) {
        const QString hashed = PasswordHash::FncHashPassword(p.text);
        if (hashed.isEmpty()) {
            ok = false;
            continue;
        }
        ok = DbKakeibo->DbUpdate(basIOKankyou::kTable, "KakeiPass='" + hashed + "'",
                                 "KakeiCd=" + QString::number(p.code)) &&
             ok;
    }
    return ok;
}

}  // namespace homeledger::basPassWord
